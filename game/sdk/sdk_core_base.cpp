/*
 * Supplies the default behaviour of a platform core: a delayed retry for ad loading, callbacks
 * that serve one code each, and log lines or toasts for much of the rest. StartReloadAd runs
 * ReloadAd as a coroutine, which waits and then calls the virtual PreloadAd unless an ad has
 * loaded meanwhile. ReloadAd makes one attempt, so another needs a new StartReloadAd.
 */
#include "game/sdk/sdk_core_base.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/core/coroutine_mgr.h"
#include "game/data/player_data.h"

namespace Tolmek_HotFix {

SDKCoreBase::SDKCoreBase() : startLoadAd(engine::DateTime::Now()) {}

SDKCoreBase::~SDKCoreBase() {
    // The coroutine works on this object, so it has to stop before the members are gone.
    if (reloadCo && CoroutineMgr::HasInstance()) CoroutineMgr::Instance()->DoStopCoroutine(reloadCo);
}

void SDKCoreBase::isAdLoaded(bool value) {
    _isAdLoaded = value;
    if (!value) return;
    interval = 10;
    StopReload();
}

void SDKCoreBase::StartReloadAd() {
    StopReload();
    reloadCo = CoroutineMgr::Instance()->DoCoroutine(ReloadAd());
}

engine::Routine SDKCoreBase::ReloadAd() {
    // Successive passes wait 10, 15, 20, 25 and 30 s, then stay at 30, because the 35 left behind
    // by a pass is cut back here.
    interval = std::min(interval, 30);
    engine::WaitForSeconds wait(static_cast<float>(interval));
    co_await wait;
    interval += 5;
    // The pass ends here either way; a stop from inside only forgets the handle.
    inReload_ = true;
    if (_isAdLoaded)
        StopReload();
    else
        PreloadAd();
    inReload_ = false;
}

void SDKCoreBase::StopReload() {
    if (reloadCo && !inReload_ && CoroutineMgr::HasInstance()) CoroutineMgr::Instance()->DoStopCoroutine(reloadCo);
    reloadCo.reset();
}

void SDKCoreBase::PreloadAd() {
    engine::Debug::LogError("PreloadAd ");
    startLoadAd = engine::DateTime::Now();
}

void SDKCoreBase::AdLoadError(int32_t code, const std::string& message) {
    engine::Debug::LogError("AdLoadError " + std::to_string(code) + ":" + message);
}

void SDKCoreBase::Share(const std::string&) { PlayerData::showToast("分享"); }

void SDKCoreBase::WeiXinLoginCallBack(const std::string& code) {
    // Emptied before the call, so the callback may start a new sign-in without losing its
    // callback, and a repeated code runs nothing.
    StringCallback cb = std::move(wxLogin);
    wxLogin = nullptr;
    if (cb) cb(code);
}

void SDKCoreBase::GetPhoneNumber(StringCallback callback) {
    getNumber = std::move(callback);
    PlayerData::showToast("获取手机号码");
}

void SDKCoreBase::GetPhoneNumberCallback(const std::string& code) {
    // The stored callback stays, so a later code can still answer it.
    if (code.empty()) {
        PlayerData::showToast(code);
        return;
    }
    StringCallback cb = std::move(getNumber);
    getNumber = nullptr;
    if (cb) cb(code);
}

void SDKCoreBase::DoWatchVideo(const std::string&, std::function<void(bool)> close,
                               std::function<void(const std::string&)>) {
    engine::Debug::Log(PlatformName() + "平台不支持" + "观看视频");
    if (close) close(false);
}

void SDKCoreBase::Report(const std::string& eventName, const nlohmann::ordered_json* properties) {
    if (!properties) {
        engine::Debug::Log("Event:  " + eventName);
        return;
    }
    std::string line = "Event:" + eventName + "  ";
    // Strings go in without quotes, other values as JSON: a = "x" and n = 2 give "a:x,n:2,".
    for (const auto& [key, value] : properties->items())
        line += key + ":" + (value.is_string() ? value.get<std::string>() : value.dump()) + ",";
    engine::Debug::Log(line);
}

}  // namespace Tolmek_HotFix
