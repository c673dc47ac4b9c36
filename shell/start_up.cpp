#include "shell/start_up.h"

#include "engine/analytics/analytics.h"
#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/services/web_request.h"
#include "framework/auth/auth_manager.h"
#include "framework/native/native_api.h"
#include "shell/game_config.h"
#include "shell/login_rsp.h"

namespace Tolmek_Main {

StartUp* StartUp::Instance = nullptr;
std::string StartUp::CloudResponse;
float StartUp::startTime = 0;

void StartUp::Awake() {
    Instance = this;
    BridgeData::startTime = engine::Time::time();
    SetDefault();
}

void StartUp::OnEnable() {
    StartUpdate();
    InitSDK();
}

void StartUp::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    StopAllCoroutines();
}

void StartUp::SetDefault() {
    NorraModules::NativeAPI::Inst()->SetFrameRate(60);
    engine::Application::sleepTimeout = -1;  // never
    engine::Application::multiTouchEnabled = false;
}

void StartUp::StartUpdate() {
    // Only the main chain restarts: stopping the analytics routine as well would, when a retry
    // falls in the same frame as its 0.5 s wait, leave automatic tracking off for the whole run.
    if (mainChain_) StopCoroutine(mainChain_);
    mainChain_ = StartCoroutine(StartFix());
}

void StartUp::InitSDK() { sdkRoutine_ = StartCoroutine(DoInitSDK()); }

void StartUp::Unload() {
    if (!Instance) return;
    // A quick start reaches the main screen inside the analytics routine's 0.5 s wait; the routine
    // dies with the shell, so tracking is switched on here, or the app start and the first run's
    // install would never be reported.
    Instance->SwitchOnTracking();
    if (Instance->startUpRoot) engine::Object::Destroy(Instance->startUpRoot.get());
}

engine::Routine StartUp::DoInitSDK() {
    engine::Analytics::Init(GameConfig::analyticsAppKey(), GameConfig::analyticsServerUrl());
    co_await engine::WaitForSeconds(kTrackingDelaySeconds);
    SwitchOnTracking();
}

void StartUp::SwitchOnTracking() {
    if (trackingOn_) return;
    trackingOn_ = true;
    if (sdkRoutine_ && !sdkRoutine_->IsDone()) StopCoroutine(sdkRoutine_);
    if (!engine::Analytics::initialized())
        engine::Analytics::Init(GameConfig::analyticsAppKey(), GameConfig::analyticsServerUrl());
    engine::Analytics::EnableAutoTrack(engine::Analytics::AppStart | engine::Analytics::AppEnd |
                                       engine::Analytics::AppInstall);
}

engine::Routine StartUp::StartFix() {
    co_await WaitLogin();
    bool ok = false;
    co_await FetchCloudConfig(ok);
    if (!ok) co_return;  // a new chain has been started
    OnHotFixLoaded();
}

engine::Routine StartUp::WaitLogin() {
    if (!BridgeData::loginRsp.open_id.empty()) co_return;
    using NorraModules::AuthManager;
    if (AuthManager::Inst()->state == AuthManager::State::LoggingIn) {
        co_await engine::WaitUntilOrTimeout([] { return AuthManager::Inst()->state != AuthManager::State::LoggingIn; },
                                            kSignInWaitSeconds, true);
    }
    if (AuthManager::Inst()->IsLogin()) BridgeData::loginRsp.open_id = AuthManager::Inst()->userId;
}

engine::Routine StartUp::FetchCloudConfig(bool& ok) {
    std::string body = GameConfig::Common() + "&type=Login";
    auto web = engine::WebRequest::Put(GameConfig::serverUrl(), body);
    login_ = web;
    web->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
    co_await engine::WaitFor(web->Send());
    if (web->result() == engine::WebResult::Success && web->responseCode() < 400) {
        CloudResponse = web->text();
        startTime = engine::Time::time();
        ok = true;
        co_return;
    }
    std::string error = web->error().empty() ? "login request failed" : web->error();
    co_await engine::WaitForSeconds(kRetryWaitSeconds);
    engine::Debug::LogError(error);
    StartUpdate();
}

bool StartUp::isRequesting() const { return login_ && !login_->isDone(); }

void StartUp::OnHotFixLoaded() { engine::Templates::Instantiate(kGameRoot); }

void StartUp::ResetForTests() {
    Instance = nullptr;
    CloudResponse.clear();
    startTime = 0;
    BridgeData::loginRsp = LoginRsp{};
    BridgeData::startTime = 0;
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Shell, &StartUp::ResetForTests);
}  // namespace

}  // namespace Tolmek_Main
