#pragma once
// The start-up shell's component: fixes the screen and timing settings, starts analytics, waits for
// a platform sign-in under way, logs in to the function server, keeps the reply text and hands over
// to the game by instantiating "Items/GameRoot".
#include <memory>
#include <string>

#include "engine/core/coroutine.h"
#include "engine/core/object.h"

namespace engine {
class WebRequest;
}

namespace Tolmek_Main {

class StartUp : public engine::Component {
public:
    static StartUp* Instance;
    static std::string CloudResponse;  // the body of the successful login reply
    static float startTime;            // scaled seconds since start when that reply arrived

    engine::Ref<engine::GameObject> startUpRoot;  // the shell's root, destroyed by Unload

    static constexpr float kSignInWaitSeconds = 10.0f;
    static constexpr float kRetryWaitSeconds = 0.5f;
    static constexpr float kTrackingDelaySeconds = 0.5f;
    static constexpr const char* kGameRoot = "Items/GameRoot";

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Stops the main chain, then starts it again from the sign-in wait.
    void StartUpdate();
    void InitSDK();
    void OnHotFixError() { StartUpdate(); }
    static void Unload();

    // Whether a login request is in flight.
    bool isRequesting() const;

    // Clears the class-wide values (tests).
    static void ResetForTests();

private:
    void SetDefault();
    engine::Routine StartFix();
    engine::Routine WaitLogin();
    engine::Routine FetchCloudConfig(bool& ok);
    void OnHotFixLoaded();
    engine::Routine DoInitSDK();
    void SwitchOnTracking();  // once: the automatic app start, end and install events

    std::shared_ptr<engine::WebRequest> login_;
    engine::CoroutineRef mainChain_;
    engine::CoroutineRef sdkRoutine_;
    bool trackingOn_ = false;
};

}  // namespace Tolmek_Main
