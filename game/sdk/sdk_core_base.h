#pragma once
// The base of a platform SDK core: one object per platform that routes ads, sharing, local
// notifications, sign-in codes and phone-number codes between the game and that platform. Nothing in
// the game derives from it yet; a platform core fills in its operations over these defaults.
//
//   class DevicePlatformCore : public SDKCoreBase {
//       std::string PlatformName() const override { return "设备"; }
//       void PreloadAd() override { SDKCoreBase::PreloadAd(); network.Load(); }
//   };
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/coroutine.h"
#include "engine/core/datetime.h"
#include "engine/core/object.h"

namespace Tolmek_HotFix {

class SDKCoreBase {
public:
    using StringCallback = std::function<void(const std::string&)>;

    SDKCoreBase();
    virtual ~SDKCoreBase();

    engine::DateTime startLoadAd;  // when the last preload started
    int32_t interval = 10;         // seconds before the next reload
    engine::CoroutineRef reloadCo;
    StringCallback wxLogin, getNumber;

    bool isAdLoaded() const { return _isAdLoaded; }
    // Loaded: the wait starts again from 10 s and a running reload stops.
    void isAdLoaded(bool value);

    virtual void StartReloadAd();
    // One pass: wait min(interval, 30) s of game time, grow the wait by 5 s, then stop when an ad has
    // loaded meanwhile or preload again.
    virtual engine::Routine ReloadAd();
    virtual void StopReload();
    virtual std::string PlatformName() const = 0;
    virtual void PreloadAd();
    virtual void AdLoadError(int32_t code, const std::string& message);
    virtual void Share(const std::string& scene);
    virtual void AddQQGroup(const std::string& /*code*/, const std::string& /*extraCode*/) {}
    virtual void AddLocalNotice(int32_t /*id*/, const std::string& /*title*/, const std::string& /*body*/,
                                int32_t /*type*/, int64_t /*time*/) {}
    virtual void ReMoveAllNotice() {}
    virtual void RemoveOneNotification(int32_t /*id*/) {}
    virtual bool CheckNotificationPermission(bool /*ask*/) { return false; }
    virtual void WeiXinLogin(StringCallback callback) { wxLogin = std::move(callback); }
    virtual void WeiXinLoginCallBack(const std::string& code);
    virtual void GetPhoneNumber(StringCallback callback);
    virtual void GetPhoneNumberCallback(const std::string& code);
    // Without a platform there is no video, so the close answers false: nothing may be granted.
    virtual void DoWatchVideo(const std::string& placement, std::function<void(bool)> close,
                              std::function<void(const std::string&)> error);
    virtual void Report(const std::string& eventName, const nlohmann::ordered_json* properties = nullptr);
    virtual void WatchVideoCallback(bool /*finished*/, double /*eCPM*/, bool /*clicked*/) {}
    virtual void LoadNativeAd(bool /*preload*/, int32_t /*count*/) {}
    virtual void ShowNativeAd() {}
    virtual void DestroyNativeAd() {}
    virtual void ForceDestroyNativeAd() {}
    virtual void SetAdViewPosAndHw(float /*width*/, float /*height*/, float /*left*/, float /*top*/, float /*right*/,
                                   float /*bottom*/) {}

private:
    bool _isAdLoaded = true;
    bool inReload_ = false;
};

}  // namespace Tolmek_HotFix
