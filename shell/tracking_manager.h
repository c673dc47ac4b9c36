#pragma once
// Stand-by starters of the two analytics backends. The shell's own start-up sets analytics up itself;
// these keep the form a platform build would start them in.
#include <functional>
#include <string>

#include "engine/analytics/backend_analytics.h"
#include "engine/core/object.h"

namespace Tolmek_Main {

// The analytics SDK on its own object, kept across scene loads.
class TrackingManager : public engine::Cloneable<TrackingManager> {
public:
    static constexpr const char* kSdkTemplate = "AnalyticsSDK";
    static TrackingManager* Instance();

    // Instantiates the SDK's packaged template; false (and an error line) when that fails.
    bool InstantiateSDK();
    // Automatic tracking of app start, app end and app install.
    void EnableAutoTrack();
};

// The second backend's start callback.
class InitializeCallbackImpl : public engine::BackendAnalytics::Callback {
public:
    std::function<void()> success;
    void OnSuccess() override;
    void OnFailure(const std::string& message) override;
};

// The second analytics backend on its own object.
class BackendTrackingManager : public engine::Cloneable<BackendTrackingManager> {
public:
    static constexpr const char* kSdkTemplate = "BackendAnalyticsSDK";
    static BackendTrackingManager* Instance();

    bool InstantiateSDK();
    // Starts the backend with the access token of the shell settings; false (and an error line) when
    // the start throws.
    bool StartBackend(const std::string& openId, const std::string& mode, const std::string& channel,
                      std::function<void()> success = nullptr);

private:
    InitializeCallbackImpl callback_;
};

// A certificate handler for web requests. No request uses it; it never accepts a certificate that the
// normal check refused, so a request given it is as safe as one without.
class CertHandler {
public:
    bool ValidateCertificate(bool systemCheckPassed) const { return systemCheckPassed; }
};

}  // namespace Tolmek_Main
