#pragma once
// The game's facade over the platform services: setting them up once the save has loaded, rewarded
// videos with a cooldown per placement, analytics reports, the WeChat sign-in with the choice between
// the cloud save and the device save, and the click vibration. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/coroutine.h"
#include "engine/core/hook.h"
#include "framework/ads/ad_manager.h"
#include "game/core/singleton.h"
#include "game/sdk/event_name.h"
#include "game/sdk/video_type.h"

namespace Tolmek_HotFix {

class SDKManager : public Singleton<SDKManager> {
public:
    static constexpr const char* kCoolingDown = "广告冷却中";
    static constexpr const char* kLoading = "广告加载中";
    static constexpr int64_t kMinStartGapMs = 2000;  // a second start this soon is refused

    // The game's ad event handler: cooldowns, the time scale, the ad reports and the ad count.
    class AdEventHandler : public NorraModules::IAdEventHandler {
    public:
        std::map<NorraModules::AdType, bool> isClicked;
        void OnAdShow(NorraModules::AdType type) override;
        void OnAdClick(NorraModules::AdType type) override;
        void OnAdClose(NorraModules::AdType type, bool isSuccess) override;
        void OnAdShowFailed(NorraModules::AdType type, const std::string& code, const std::string& message) override;
    };

    // Reports go nowhere while set (debug builds and tests that must not report).
    static inline bool isTest = false;
    // Placement name -> deadline on the unscaled clock (seconds); kept in memory only.
    std::map<std::string, double> adCooldownList;
    // When the last rewarded video was started (ms since 1970 on the wall clock); none at first.
    int64_t lastTime = INT64_MIN;
    // The wall clock (the frame loop's real clock from the first reading on); tests move it.
    static std::function<int64_t()> nowMs;

    // The ad service with the game's handler, the first analytics user properties; logs "InitCallBack".
    void InitSdk();

    void WatchVideo(eVideoType type, std::function<void(bool)> close) { WatchVideo(type, std::move(close), false); }
    void WatchVideo(eVideoType type, std::function<void(bool)> close, bool skipCooldown);
    bool IsVideoCooldown(eVideoType type, std::optional<std::string>& timeLeft) const;
    bool IsVideoCooldown(eVideoType type) const;

    // Tracks the event under the member's name; a failure is logged and swallowed.
    void Report(eEventName event, const nlohmann::json* properties = nullptr);
    void Report(eEventName event, const nlohmann::json& properties) { Report(event, &properties); }

    // The WeChat sign-in of the settings screen: the callback gets the open id, or nothing when the
    // sign-in did not happen (already signed in, cancelled, refused, or the cloud save not reached).
    using LoginCallback = std::function<void(const std::optional<std::string>&)>;
    static void Login(LoginCallback callback);

    // A short vibration when the player's vibration setting is on.
    static void Vibrate();

    // Seconds a started video may go without its end being reported before it is ended as failed
    // (the adapters' setting "rewardedEndBoundSeconds").
    static float VideoEndBound();
    bool WatchdogRunning() const { return static_cast<bool>(watchdog_); }

    // Calls into owners above the facade or not built yet.
    // ShopManager.AdFreeIsValid / UseAdFree: the ad-free right (none while the shop is not built).
    static engine::Hook<bool()> adFreeIsValid;
    static engine::Hook<void()> useAdFree;
    // MainUI.PlayBGM after every ad.
    static engine::Hook<void()> playBgm;
    // The confirm dialog (title, text, confirm, cancel); unbound: the phone's native dialog.
    static engine::Hook<void(const std::string&, const std::string&, std::function<void()>, std::function<void()>)>
        confirmDialog;

private:
    friend class AdEventHandler;
    void StartWatchdog();
    void StopWatchdog();
    engine::Routine Watchdog(float seconds);
    static void Adopt(const std::string& id, bool toast);
    engine::CoroutineRef watchdog_;
};

}  // namespace Tolmek_HotFix
