/*
 * Connects the ad network to the framework's ad handler. Initialize installs one listener and then
 * requests the first ads; each event goes through Deliver, which turns its kind into a handler
 * call. Rewarded events take a detour through DelayGame, while the others are delivered inside the
 * network's callback. The placement ids are read from the settings at each call.
 */
#include "adapters/topon/ad_topon_helper.h"

#include "adapters/adapter_settings.h"
#include "engine/platform/ad_network.h"
#include "framework/tools/delay_game.h"

namespace NorraModules {

using engine::platform::AdEvent;
using engine::platform::AdNetwork;

std::string AdTopOnHelper::GetAppId() { return AdapterSettings::Current().topOnAppId; }

// Uses the handler without a null check, so the caller must filter null first, as the listener in
// Initialize does.
void AdTopOnHelper::Deliver(IAdEventHandler* h, const AdEvent& e) {
    using K = AdEvent::Kind;
    switch (e.kind) {
        case K::InterstitialLoaded: h->OnAdLoad(AdType::Interstitial); break;
        case K::InterstitialLoadFailed: h->OnAdLoadFailed(AdType::Interstitial, e.code, e.message); break;
        case K::InterstitialShown: h->OnAdShow(AdType::Interstitial); break;
        case K::InterstitialShowFailed: h->OnAdShowFailed(AdType::Interstitial, e.code, e.message); break;
        case K::InterstitialClicked: h->OnAdClick(AdType::Interstitial); break;
        // One interstitial event becomes two calls, the close and then the revenue. For rewarded
        // videos the revenue comes with RewardGranted, separately from the close.
        case K::InterstitialClosed:
            h->OnAdClose(AdType::Interstitial, true);
            h->OnAdRevenue(AdType::Interstitial, e.price, e.currency);
            break;
        case K::RewardedLoaded: h->OnAdLoad(AdType::Reward); break;
        case K::RewardedLoadFailed: h->OnAdLoadFailed(AdType::Reward, e.code, e.message); break;
        case K::RewardedStarted: h->OnAdShow(AdType::Reward); break;
        case K::RewardedFailed: h->OnAdShowFailed(AdType::Reward, e.code, e.message); break;
        case K::RewardedClicked: h->OnAdClick(AdType::Reward); break;
        case K::RewardGranted: h->OnAdRevenue(AdType::Reward, e.price, e.currency); break;
        // Produces no call of its own; the handler learns the outcome from RewardedClosed, which
        // carries the rewarded flag.
        case K::RewardedEnded: break;
        case K::RewardedClosed: h->OnAdClose(AdType::Reward, e.rewarded); break;
    }
}

namespace {
// Decides which events are moved to the main thread. A new rewarded kind must be listed here too,
// or it would be delivered directly on the thread that raised it.
bool IsRewarded(AdEvent::Kind k) {
    using K = AdEvent::Kind;
    switch (k) {
        case K::RewardedLoaded: case K::RewardedLoadFailed: case K::RewardedStarted: case K::RewardedFailed:
        case K::RewardedClicked: case K::RewardGranted: case K::RewardedEnded: case K::RewardedClosed:
            return true;
        default:
            return false;
    }
}
}  // namespace

void AdTopOnHelper::Initialize(IAdEventHandler* handler) {
    // The main-thread host must exist before the network's thread first posts to it.
    DelayGame::Inst();
    const AdapterSettings& s = AdapterSettings::Current();
    AdNetwork::SetChannel("RELEASE");
    AdNetwork::Init(s.topOnAppId, s.topOnAppKey);
    // Installed before the first loads so their results have a receiver. The handler is captured
    // as a plain pointer and must outlive both the listener and the calls queued in DelayGame.
    AdNetwork::SetListener([handler](const AdEvent& e) {
        if (!handler) return;
        if (IsRewarded(e.kind)) {
            // Raised on the network's thread: run it at a later fixed step on the main thread.
            AdEvent copy = e;
            // The queued call runs after this callback has returned, so it owns a copy of the
            // event instead of the reference.
            DelayGame::Do([handler, copy] { Deliver(handler, copy); });
        } else {
            Deliver(handler, e);
        }
    });
    LoadInterstitial();
    LoadReward();
    isInitialized = true;
}

void AdTopOnHelper::LoadInterstitial() {
    const std::string& unit = AdapterSettings::Current().topOnInterstitialUnit;
    if (!unit.empty()) AdNetwork::LoadInterstitial(unit, {{"UseRewardedVideoAsInterstitial", "0"}});
}

void AdTopOnHelper::LoadReward() {
    const std::string& unit = AdapterSettings::Current().topOnRewardUnit;
    if (!unit.empty()) AdNetwork::LoadRewarded(unit, {});
}

bool AdTopOnHelper::IsReadyInterstitial() {
    const std::string& unit = AdapterSettings::Current().topOnInterstitialUnit;
    // An empty placement answers false without asking the network.
    return !unit.empty() && AdNetwork::InterstitialReady(unit);
}

bool AdTopOnHelper::IsReadyReward() {
    const std::string& unit = AdapterSettings::Current().topOnRewardUnit;
    return !unit.empty() && AdNetwork::RewardedReady(unit);
}

// Readiness is not tested here; the IsReady methods answer that beforehand.
void AdTopOnHelper::ShowInterstitial() { AdNetwork::ShowInterstitial(AdapterSettings::Current().topOnInterstitialUnit); }
void AdTopOnHelper::ShowReward() { AdNetwork::ShowRewarded(AdapterSettings::Current().topOnRewardUnit); }
void AdTopOnHelper::ShowDebugger() { AdNetwork::ShowDebugger(); }

}  // namespace NorraModules
