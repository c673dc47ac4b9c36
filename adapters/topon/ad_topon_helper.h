#pragma once
// The ad helper for the TopOn mediation network (reached through engine::platform::AdNetwork).
// Only rewarded videos are configured; with an empty interstitial placement interstitials are never
// loaded or ready, and banners are not supported. Rewarded events arrive on the network's own thread
// and are handed to the main thread through DelayGame, in the order they came.
#include <string>

#include "framework/ads/ad_manager.h"

namespace engine::platform {
struct AdEvent;
}

namespace NorraModules {

class AdTopOnHelper : public IAdHelper {
public:
    bool isInitialized = false;

    std::string GetName() override { return "TopOn"; }
    std::string GetAppId() override;
    void Initialize(IAdEventHandler* handler) override;
    bool IsInitialized() override { return isInitialized; }
    void LoadInterstitial() override;
    void LoadReward() override;
    void LoadBanner() override {}
    bool IsReadyInterstitial() override;
    bool IsReadyReward() override;
    bool IsReadyBanner() override { return false; }
    void ShowInterstitial() override;
    void ShowReward() override;
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowDebugger() override;

    // How one network event reaches the handler (public for the event thread's listener).
    static void Deliver(IAdEventHandler* handler, const engine::platform::AdEvent& e);
};

}  // namespace NorraModules
