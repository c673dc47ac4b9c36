/*
 * Routes ad requests to a replaceable helper and brings the outcome back to the requester's
 * callback. Show stores the callback in the handler's table by ad type, the helper reports to the
 * handler, and the handler fires the callback and asks the manager for the next ad. Those reloads
 * run as delayed coroutines, so a failing load is retried at intervals instead of recursing.
 * Initialize has to come before requests that should reach the handler.
 */
#include "framework/ads/ad_manager.h"

#include <optional>

#include "engine/core/coroutine.h"
#include "framework/tools/delay_game.h"

namespace NorraModules {

const AdInfo AdInfo::Empty{};

void AdInfo::Callback(bool success) {
    // Taken out and cleared before the call, so it fires at most once, and a callback that
    // requests another ad can store a new one without it being wiped afterwards.
    auto cb = std::move(callback_);
    callback_ = nullptr;
    if (cb) cb(success);
}

AdInfo& IAdEventHandler::GetAdInfo(AdType type) {
    auto it = adInfos.find(type);
    if (it != adInfos.end()) return it->second;
    // The shared fallback is reset on each miss, so firing its callback does nothing and no
    // earlier contents carry over.
    emptyInfo_ = AdInfo{};
    return emptyInfo_;
}

void IAdEventHandler::OnAdLoadFailed(AdType type, const std::string&, const std::string&) {
    if (manager) manager->LoadAd(type);
}

void IAdEventHandler::OnAdShowFailed(AdType type, const std::string&, const std::string&) {
    GetAdInfo(type).Callback(false);
    if (manager) manager->LoadAd(type);
}

void IAdEventHandler::OnAdClose(AdType type, bool isSuccess) {
    GetAdInfo(type).Callback(isSuccess);
    if (manager) manager->LoadAd(type);
}

void IAdHelper::Register(std::unique_ptr<IAdHelper> helper) { AdManager::Inst()->RegisterAdHelper(std::move(helper)); }

void AdEmptyHelper::LoadInterstitial() {
    if (handler_) handler_->OnAdLoad(AdType::Interstitial);
}
void AdEmptyHelper::LoadReward() {
    if (handler_) handler_->OnAdLoad(AdType::Reward);
}
void AdEmptyHelper::LoadBanner() {
    if (handler_) handler_->OnAdLoad(AdType::Banner);
}
// Closes at once with success, so with this helper the requester's callback gets true before the
// show call returns.
void AdEmptyHelper::ShowInterstitial() {
    if (handler_) handler_->OnAdClose(AdType::Interstitial, true);
}
void AdEmptyHelper::ShowReward() {
    if (handler_) handler_->OnAdClose(AdType::Reward, true);
}
void AdEmptyHelper::ShowBanner() {
    if (handler_) handler_->OnAdShow(AdType::Banner);
}
void AdEmptyHelper::HideBanner() {
    if (handler_) handler_->OnAdClose(AdType::Banner, true);
}

AdManager::AdManager() : helper_(std::make_unique<AdEmptyHelper>()) {}

void AdManager::Initialize(std::shared_ptr<IAdEventHandler> handler) {
    handler_ = handler ? std::move(handler) : std::make_shared<AdEmptyHandler>();
    // Set before the helper starts, because the handler's failure and close events need the
    // manager to reload.
    handler_->manager = this;
    helper_->Initialize(handler_.get());
}

bool AdManager::IsInitialized() { return helper_->IsInitialized(); }
bool AdManager::IsReadyReward() { return IsInitialized() && helper_->IsReadyReward(); }
bool AdManager::IsReadyInterstitial() { return IsInitialized() && helper_->IsReadyInterstitial(); }
bool AdManager::IsReadyBanner() { return IsInitialized() && helper_->IsReadyBanner(); }

void AdManager::Show(AdType type, const std::string& sourceType, std::function<void(bool)> callback) {
    // Every type other than Reward takes the interstitial path here.
    bool ready = type == AdType::Reward ? IsReadyReward() : IsReadyInterstitial();
    if (ready) {
        // Stored before showing, since a helper may close the ad inside the show call, as
        // AdEmptyHelper does.
        handler_->adInfos[type] = AdInfo(sourceType, std::move(callback));
        if (type == AdType::Reward)
            helper_->ShowReward();
        else
            helper_->ShowInterstitial();
        return;
    }
    if (callback) callback(false);
    if (!handler_) return;
    // The refusal belongs to this request alone: an ad already on screen keeps its waiting callback.
    auto stored = handler_->adInfos.find(type);
    std::optional<AdInfo> onScreen;
    if (stored != handler_->adInfos.end()) {
        // OnAdShowFailed fires whatever callback is stored for this type. With the entry moved out
        // it finds none, and the entry goes back afterwards.
        onScreen = std::move(stored->second);
        handler_->adInfos.erase(stored);
    }
    handler_->OnAdShowFailed(type, "0", kNotReady);
    if (onScreen) handler_->adInfos[type] = std::move(*onScreen);
}

void AdManager::ShowReward(const std::string& sourceType, std::function<void(bool)> callback) {
    Show(AdType::Reward, sourceType, std::move(callback));
}
// Goes straight to the helper, with no readiness check and no callback stored.
void AdManager::ShowReward() { helper_->ShowReward(); }
void AdManager::ShowInterstitial(const std::string& sourceType, std::function<void(bool)> callback) {
    Show(AdType::Interstitial, sourceType, std::move(callback));
}
void AdManager::ShowInterstitial() { helper_->ShowInterstitial(); }
void AdManager::ShowBanner() { helper_->ShowBanner(); }
void AdManager::HideBanner() { helper_->HideBanner(); }
void AdManager::ShowDebugger() { helper_->ShowDebugger(); }

void AdManager::RegisterAdHelper(std::unique_ptr<IAdHelper> helper) {
    // Destroys the previous helper; null is ignored so that helper_ stays set. Register before
    // Initialize, which hands the handler to the helper current at that moment.
    if (helper) helper_ = std::move(helper);
}

namespace {
engine::Routine Reload(AdType type) {
    engine::WaitForSeconds wait(AdManager::kReloadSeconds);
    // The manager and its helper may both change during the wait, so neither is fetched until
    // after it.
    co_await wait;
    // The helper current now, not the one that failed.
    if (!AdManager::HasInstance()) co_return;
    IAdHelper* helper = AdManager::Inst()->GetAdHelper();
    switch (type) {
        case AdType::Interstitial: helper->LoadInterstitial(); break;
        case AdType::Reward: helper->LoadReward(); break;
        case AdType::Banner: helper->LoadBanner(); break;
    }
}
}  // namespace

void AdManager::LoadAd(AdType type) { DelayGame::Inst()->StartCoroutine(Reload(type)); }

}  // namespace NorraModules
