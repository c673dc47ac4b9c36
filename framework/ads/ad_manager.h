#pragma once
// The advertisement service. It knows no ad network: an adapter implements IAdHelper and registers
// itself, and the game supplies an event handler. Per ad kind the handler stores who asked for the
// ad on screen and the callback waiting for its end, answers that callback at most once, and asks
// for a fresh ad 3 s after every close, failed show or failed load. Until an adapter registers, the
// empty helper answers every call. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/core/single.h"

namespace NorraModules {

enum class AdType { Interstitial = 0, Reward = 1, Banner = 2 };

class AdInfo {
public:
    AdInfo() = default;
    AdInfo(std::string source, std::function<void(bool)> cb) : sourceType(std::move(source)), callback_(std::move(cb)) {}
    std::string sourceType;
    // Calls the waiting callback once; later calls find none.
    void Callback(bool success);
    bool HasCallback() const { return static_cast<bool>(callback_); }
    static const AdInfo Empty;

private:
    std::function<void(bool)> callback_;
};

class AdManager;

class IAdEventHandler {
public:
    virtual ~IAdEventHandler() = default;
    std::map<AdType, AdInfo> adInfos;
    AdManager* manager = nullptr;

    AdInfo& GetAdInfo(AdType type);

    virtual std::string GetUserId() { return ""; }
    virtual void OnAdLoad(AdType) {}
    virtual void OnAdLoadFailed(AdType type, const std::string& code, const std::string& message);
    virtual void OnAdShow(AdType) {}
    virtual void OnAdShowFailed(AdType type, const std::string& code, const std::string& message);
    virtual void OnAdClick(AdType) {}
    virtual void OnAdClose(AdType type, bool isSuccess);
    virtual void OnAdRevenue(AdType, double, const std::string&) {}

private:
    AdInfo emptyInfo_;
};

class AdEmptyHandler : public IAdEventHandler {};

class IAdHelper {
public:
    virtual ~IAdHelper() = default;
    virtual std::string GetName() = 0;
    virtual std::string GetAppId() = 0;
    virtual void Initialize(IAdEventHandler* handler) = 0;
    virtual bool IsInitialized() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadReward() = 0;
    virtual void LoadBanner() = 0;
    virtual bool IsReadyInterstitial() = 0;
    virtual bool IsReadyReward() = 0;
    virtual bool IsReadyBanner() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowReward() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowDebugger() = 0;
    // Makes this object the service's helper (the service owns it from then on).
    static void Register(std::unique_ptr<IAdHelper> helper);
};

class AdEmptyHelper : public IAdHelper {
public:
    std::string GetName() override { return "Empty"; }
    std::string GetAppId() override { return ""; }
    void Initialize(IAdEventHandler* handler) override { handler_ = handler; }
    bool IsInitialized() override { return handler_ != nullptr; }
    void LoadInterstitial() override;
    void LoadReward() override;
    void LoadBanner() override;
    bool IsReadyInterstitial() override { return true; }
    bool IsReadyReward() override { return true; }
    bool IsReadyBanner() override { return true; }
    void ShowInterstitial() override;
    void ShowReward() override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowDebugger() override {}

private:
    IAdEventHandler* handler_ = nullptr;
};

class AdManager : public Single<AdManager> {
public:
    static constexpr float kReloadSeconds = 3;
    static constexpr const char* kNotReady = "广告未准备好";

    void Initialize() override { Initialize(nullptr); }
    void Initialize(std::shared_ptr<IAdEventHandler> handler);
    bool IsInitialized();
    bool IsReadyReward();
    bool IsReadyInterstitial();
    bool IsReadyBanner();
    void ShowReward(const std::string& sourceType, std::function<void(bool)> callback);
    void ShowReward();
    void ShowInterstitial(const std::string& sourceType, std::function<void(bool)> callback);
    void ShowInterstitial();
    void ShowBanner();
    void HideBanner();
    void ShowDebugger();
    IAdHelper* GetAdHelper() { return helper_.get(); }
    IAdEventHandler* GetEventHandler() { return handler_.get(); }
    void RegisterAdHelper(std::unique_ptr<IAdHelper> helper);
    // Asks the helper current 3 s (scaled) from now for a fresh ad of that kind.
    void LoadAd(AdType type);

private:
    friend class Single<AdManager>;
    AdManager();
    void Show(AdType type, const std::string& sourceType, std::function<void(bool)> callback);

    std::unique_ptr<IAdHelper> helper_;
    std::shared_ptr<IAdEventHandler> handler_;
};

}  // namespace NorraModules
