#pragma once
// An ad helper a test drives: whether a rewarded video is ready, and how many were loaded and shown.
// Its handler is whatever the advertisement service was initialised with.
#include <string>

#include "framework/ads/ad_manager.h"

namespace kitchen_test {

class ScriptedAdHelper : public NorraModules::IAdHelper {
public:
    NorraModules::IAdEventHandler* handler = nullptr;
    bool ready = true;
    int rewardLoads = 0, shows = 0;
    std::string GetName() override { return "Scripted"; }
    std::string GetAppId() override { return "app"; }
    void Initialize(NorraModules::IAdEventHandler* h) override { handler = h; }
    bool IsInitialized() override { return handler != nullptr; }
    void LoadInterstitial() override {}
    void LoadReward() override { ++rewardLoads; }
    void LoadBanner() override {}
    bool IsReadyInterstitial() override { return false; }
    bool IsReadyReward() override { return ready; }
    bool IsReadyBanner() override { return false; }
    void ShowInterstitial() override {}
    void ShowReward() override { ++shows; }
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowDebugger() override {}
};

}  // namespace kitchen_test
