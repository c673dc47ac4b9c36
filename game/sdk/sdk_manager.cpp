/*
 * Connects the game with the ad, analytics and sign-in services. WatchVideo passes a row of
 * checks, stops game time and shows the video; the AdEventHandler installed by InitSdk receives
 * the ending, restores time and, on a close, sets the cooldown and reports. A watchdog coroutine
 * ends the video as failed when no ending comes. lastTime, adCooldownList and the watchdog handle
 * link these steps. Login obtains a user id, looks for a cloud save, and then either adopts the id
 * for the local save or asks the player which save to keep.
 */
#include "game/sdk/sdk_manager.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>

#include "adapters/adapter_settings.h"
#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "framework/auth/auth_manager.h"
#include "framework/native/native_api.h"
#include "framework/tools/delay_game.h"
#include "game/configs/configs.h"
#include "game/core/delay_calls.h"
#include "game/data/player_data.h"
#include "game/data/sensitive_data.h"
#include "game/sdk/ta_manager.h"
#include "shell/login_rsp.h"

namespace Tolmek_HotFix {

using NorraModules::AdManager;
using NorraModules::AdType;

namespace {

bool False() { return false; }
void Nothing() {}
void NativeConfirm(const std::string& title, const std::string& text, std::function<void()> confirm,
                   std::function<void()> cancel) {
    // Both callbacks are copied into the lambda, so the answer may come after this function has
    // returned.
    NorraModules::NativeAPI::Inst()->Dialog(
        title, text,
        [confirm, cancel](bool yes) {
            if (yes && confirm) confirm();
            if (!yes && cancel) cancel();
        },
        "确定", "取消");
}

void Toast(const std::string& text) { PlayerData::showToast(text); }

void SetTimeScale(float scale) {
    if (auto* rt = engine::Runtime::TryCurrent()) rt->SetTimeScale(scale);
}

// The cooldown length of every placement: Global "G022" const1, in seconds.
double CooldownSeconds() {
    const Configs::GlobalItem* row = Configs::Get_Global("G022");
    if (!row) {
        engine::Debug::LogError("Global G022 (ad cooldown) missing: no cooldown");
        // With 0 the stored end equals the present time, and the cooldown checks require time
        // strictly left, so the next video is open at once.
        return 0;
    }
    return row->const1;
}

// Cooldown ends are stored and compared on this clock; mixing in another one would make the
// differences meaningless.
double Unscaled() { return engine::Runtime::Current().unscaledTime(); }

}  // namespace

constinit engine::Hook<bool()> SDKManager::adFreeIsValid{"ShopManager.AdFreeIsValid", &False};
// WatchVideo calls this after adFreeIsValid has returned true. Landing on the empty target then
// means that one hook was bound without the other, so it asks for a warning.
constinit engine::Hook<void()> SDKManager::useAdFree{"ShopManager.UseAdFree", &Nothing,
                                                      engine::Hook<void()>::Unbound::Warn};
constinit engine::Hook<void()> SDKManager::playBgm{"MainUI.PlayBGM", &Nothing};
constinit engine::Hook<void(const std::string&, const std::string&, std::function<void()>, std::function<void()>)>
    SDKManager::confirmDialog{"ConfirmUI", &NativeConfirm};

namespace {
// The wall clock as the frame loop sees it: the date at the first reading, moved on by the runtime's
// real clock, so that a headless run on its manual clock keeps the 2 s rule and the ad durations.
int64_t FrameWallMs() {
    using namespace std::chrono;
    static int64_t base = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    static double baseReal = -1;
    auto* rt = engine::Runtime::TryCurrent();
    double real = rt ? rt->realtimeSinceStartup() : 0.0;
    // A negative baseReal marks the first reading. A clock that has gone backwards has started
    // over, so both bases are taken again; otherwise the elapsed part would be negative.
    if (baseReal < 0 || real < baseReal) {
        base = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        baseReal = real;
    }
    // With base 1,000,000 taken at 2.0 s, a reading at 4.5 s gives 1,002,500.
    return base + static_cast<int64_t>((real - baseReal) * 1000.0);
}
}  // namespace

std::function<int64_t()> SDKManager::nowMs = &FrameWallMs;

void SDKManager::InitSdk() {
    AdManager::Inst()->Initialize(std::make_shared<AdEventHandler>());
    TAManager::instance()->DoUserSet();
    PlayerData::report = [](const std::string& name) {
        // saveup goes through Report, which respects isTest and catches exceptions; other names go
        // straight to TAManager.
        if (name == ToString(eEventName::saveup)) instance()->Report(eEventName::saveup);
        else TAManager::instance()->Track(name, nlohmann::json::object());
    };
    engine::Debug::Log("InitCallBack");
}

// ---- rewarded videos ----

void SDKManager::WatchVideo(eVideoType type, std::function<void(bool)> close, bool skipCooldown) {
    std::string name(ToString(type));
    // A refusal here, or at the gap and readiness check below, shows a toast and drops close
    // without calling it, so a caller must not wait for an answer.
    if (!skipCooldown && IsVideoCooldown(type)) {
        Toast(kCoolingDown);
        return;
    }
    Report(eEventName::ad_buttonclick, nlohmann::json{{"ad_name", name}});
    // The ad-free path answers true without a video: game time keeps running, no cooldown is set
    // and lastTime stays as it was.
    if (adFreeIsValid()) {
        useAdFree();
        if (close) close(true);
        return;
    }
    int64_t now = nowMs();
    // INT64_MIN means that no video has started yet. It is tested first because subtracting it
    // would overflow. A start exactly kMinStartGapMs after the last one is still refused.
    bool tooSoon = lastTime != INT64_MIN && now - lastTime <= kMinStartGapMs;
    if (tooSoon || !AdManager::Inst()->IsReadyReward()) {
        Toast(kLoading);
        return;
    }
    lastTime = now;
    // Time is stopped and the watchdog armed before the video is shown, so an ending reported from
    // inside ShowReward finds both in place and can undo them.
    SetTimeScale(0);
    StartWatchdog();
    AdManager::Inst()->ShowReward(name, std::move(close));
}

bool SDKManager::IsVideoCooldown(eVideoType type, std::optional<std::string>& timeLeft) const {
    // The key is the name text because OnAdClose stores the end under the ad's sourceType; the two
    // meet when sourceType is the name given to ShowReward.
    auto it = adCooldownList.find(std::string(ToString(type)));
    double left = (it == adCooldownList.end() ? 0.0 : it->second) - Unscaled();
    if (left > 0) {
        // Both parts are rounded down: 125.9 s left gives "02:05", and the last fraction of a
        // second shows "00:00" while the result is still true.
        char text[32];
        std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(std::floor(left / 60)),
                      static_cast<int>(std::floor(std::fmod(left, 60.0))));
        timeLeft = text;
        return true;
    }
    timeLeft.reset();
    return false;
}

bool SDKManager::IsVideoCooldown(eVideoType type) const {
    auto it = adCooldownList.find(std::string(ToString(type)));
    return it != adCooldownList.end() && it->second > Unscaled();
}

float SDKManager::VideoEndBound() {
    const std::string& text = NorraModules::AdapterSettings::Current().rewardedEndBoundSeconds;
    try {
        // stof reads a leading number, so "90s" gives 90, and it throws when there is none or it
        // is out of range. Zero and negative values fall through to the 120 s below.
        float v = std::stof(text);
        if (v > 0) return v;
    } catch (const std::exception&) {
    }
    engine::Debug::LogWarning("rewardedEndBoundSeconds \"" + text + "\" is not a positive number: 120 s");
    return 120;
}

void SDKManager::StartWatchdog() {
    // A watchdog left from an earlier video could otherwise end the new one as failed.
    StopWatchdog();
    watchdog_ = NorraModules::DelayGame::Inst()->StartCoroutine(Watchdog(VideoEndBound()));
}

void SDKManager::StopWatchdog() {
    if (watchdog_ && NorraModules::DelayGame::HasInstance()) NorraModules::DelayGame::Inst()->StopCoroutine(watchdog_);
    watchdog_.reset();
}

engine::Routine SDKManager::Watchdog(float seconds) {
    // Real time: the game clock stands still under the video.
    engine::WaitForSecondsRealtime wait(seconds);
    co_await wait;
    // Dropped before the failure is sent, because OnAdShowFailed calls StopWatchdog, which would
    // otherwise stop the very coroutine that is running.
    watchdog_.reset();
    engine::Debug::LogWarning("rewarded video: no ending reported within " + std::to_string(static_cast<int>(seconds)) +
                              " s; ended as failed");
    // Going through the handler gives a silent video the same ending as a reported failure.
    // Without a handler, the time scale still has to be restored.
    if (auto* handler = AdManager::Inst()->GetEventHandler())
        handler->OnAdShowFailed(AdType::Reward, "-1", "no ending reported");
    else
        SetTimeScale(1);
}

void SDKManager::AdEventHandler::OnAdShow(AdType type) {
    IAdEventHandler::OnAdShow(type);
    instance()->Report(eEventName::ad_show, nlohmann::json{{"ad_name", GetAdInfo(type).sourceType}});
    // Cleared at each show, so ad_complete does not report a click made on an earlier ad of the
    // same type.
    isClicked[type] = false;
}

void SDKManager::AdEventHandler::OnAdClick(AdType type) {
    IAdEventHandler::OnAdClick(type);
    isClicked[type] = true;
}

void SDKManager::AdEventHandler::OnAdClose(AdType type, bool isSuccess) {
    SDKManager* sdk = instance();
    std::string source = GetAdInfo(type).sourceType;
    SetTimeScale(1);
    sdk->StopWatchdog();
    // The cooldown starts even when isSuccess is false. It is set before the base call, so code
    // that runs from there already sees it.
    sdk->adCooldownList[source] = Unscaled() + CooldownSeconds();
    IAdEventHandler::OnAdClose(type, isSuccess);
    auto clicked = isClicked.find(type);
    int32_t level = PlayerData::instance()._data ? PlayerData::data().sceneLevel() : 0;
    // lastTime was set in milliseconds by WatchVideo: a start at 1,000,000 and a close at
    // 1,015,500 give 15.5 s. With no recorded start the duration is 0.
    double duration = sdk->lastTime == INT64_MIN ? 0.0 : static_cast<double>(nowMs() - sdk->lastTime) / 1000.0;
    sdk->Report(eEventName::ad_complete, nlohmann::json{{"ad_name", source},
                                                        {"is_click", clicked != isClicked.end() && clicked->second},
                                                        {"view_complete", isSuccess},
                                                        {"level", level},
                                                        {"ad_duration", duration}});
    playBgm();
    if (PlayerData::instance()._data && PlayerData::data().sensitiveData) {
        SensitiveData& s = *PlayerData::data().sensitiveData;
        // Counts closed ads, including those broken off early, and saves at once.
        s.totalAD = s.totalAD.Get() + 1;
        PlayerData::Save();
    }
}

// A failed show sets no cooldown, sends no ad_complete and adds nothing to totalAD, so the player
// can try again once the start gap has passed. The watchdog's timeout arrives here too.
void SDKManager::AdEventHandler::OnAdShowFailed(AdType type, const std::string& code, const std::string& message) {
    IAdEventHandler::OnAdShowFailed(type, code, message);
    instance()->StopWatchdog();
    SetTimeScale(1);
}

// ---- reports ----

void SDKManager::Report(eEventName event, const nlohmann::json* properties) {
    if (isTest) return;
    // A failing report must not interrupt the caller, such as the closing of an ad, so standard
    // exceptions are logged and go no further.
    try {
        TAManager::instance()->Track(std::string(ToString(event)), properties ? *properties : nlohmann::json::object());
    } catch (const std::exception& e) {
        engine::Debug::LogException(e.what());
    }
}

// ---- sign-in ----

void SDKManager::Adopt(const std::string& id, bool toast) {
    // This field is what Login tests to see whether the player is signed in. The id is also set on
    // the player data before the save and the upload, so both run with it in place.
    Tolmek_Main::BridgeData::loginRsp.open_id = id;
    PlayerData::instance().SetOpenID(id);
    PlayerData::data().Save();
    PlayerData::UploadBasePlayerData();
    if (toast) Toast("登陆成功");
}

// The callback receives the user id once the cloud lookup has succeeded, and no value when the
// player is already signed in, has cancelled or the lookup failed.
void SDKManager::Login(LoginCallback callback) {
    auto answer = [callback](const std::optional<std::string>& id) {
        if (callback) callback(id);
    };
    if (!Tolmek_Main::BridgeData::loginRsp.open_id.empty()) {
        // Already signed in: answered as not done, so the caller's button comes back.
        engine::Debug::Log("SDKManager.Login: already signed in");
        answer(std::nullopt);
        return;
    }
    NorraModules::AuthManager::Inst()->Login(
        [answer](const std::string& userId) {
            if (userId.empty()) {
                Toast("登錄已被取消");
                answer(std::nullopt);
                return;
            }
            instance()->Report(eEventName::login);
            PlayerData::FindUser(
                userId,
                [answer, userId](CloudPlayerData& cloud) {
                    // Answered before the choice of save is settled, so the dialog below may still
                    // be open when the caller continues.
                    answer(userId);
                    // No usable cloud record: the local save takes the id without a question.
                    if (!cloud._id || !cloud.openId || cloud.openId->empty()) return Adopt(userId, true);
                    if (*cloud.openId == *cloud._id) {
                        engine::Debug::Log("用户云端有存档 - 老玩家数据不算");
                        return Adopt(userId, true);
                    }
                    // The dialog outlives this call: it keeps its own copy of the cloud save.
                    auto kept = std::make_shared<std::string>(cloud.ToJson());
                    confirmDialog(
                        "云端已有存档啦", "检测到已有云端存档，是否覆盖本地存档?",
                        [kept] {
                            engine::Debug::Log("覆盖");
                            // The cloud save replaces the local one and Adopt is not called on
                            // this path. The restart follows one second later, which leaves time
                            // to read the toast.
                            PlayerData::SetCloudData(*CloudPlayerData::FromJson(nlohmann::json::parse(*kept)));
                            Toast("使用云端存档");
                            Tools::DelayCallOnce::Do(1.0f, [] { NorraModules::NativeAPI::Inst()->Restart(); });
                        },
                        [userId] {
                            engine::Debug::Log("使用本地存档");
                            // No toast from Adopt, since this branch shows its own message.
                            Adopt(userId, false);
                            Toast("使用本地存档");
                        });
                },
                [answer](const std::string& why) {
                    // The local save and the open id stay as they were.
                    engine::Debug::LogWarning("SDKManager.Login: the cloud save was not reached: " + why);
                    answer(std::nullopt);
                });
        },
        false);
}

void SDKManager::Vibrate() {
    if (PlayerDataKeys::Haptic()) NorraModules::NativeAPI::Inst()->Vibrate(false);
}

namespace {
// The constant exists so that Join runs during static initialisation. A reset of the Game floor
// then puts the two replaceable members back, and a value set in one run does not reach the next.
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, [] {
    SDKManager::isTest = false;
    SDKManager::nowMs = &FrameWallMs;
});
}  // namespace

}  // namespace Tolmek_HotFix
