/*
 * Drives the start of the game as a chain of static stages, each begun from the completion of the
 * one before. A failed update, table load or scene load shows an alert whose button repeats that
 * stage, so earlier stages are not run again. One shared tween animates the progress and knows
 * nothing of the real work. UnloadLoadingUI ends the chain from outside, once the main screen
 * shows itself.
 */
#include "game/entry/loading_manager.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"
#include "game/configs/config_manager.h"
#include "game/core/global.h"
#include "game/data/player_data.h"
#include "game/data/start_window.h"
#include "game/entry/game_manager.h"
#include "game/entry/remote_resources_manager.h"
#include "game/entry/scene_manager.h"
#include "game/managers/day_span_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/restaurant/map_manager.h"
#include "game/sdk/sdk_manager.h"
#include "shell/game_config.h"
#include "shell/login_rsp.h"
#include "shell/start_up.h"
#include "shell/ui/alert_ui.h"
#include "shell/ui/loading_ui.h"

namespace Tolmek_HotFix {

using Tolmek_Main::AlertUI;
using Tolmek_Main::LoadingUI;

// A local static, built on first use, so every caller gets the same loader whatever the order of
// static initialisation.
LoaderBase& LoadingManager::Loader() {
    static LoaderBase loader;
    return loader;
}

void LoadingManager::StopTween() {
    if (tweener.IsActive()) tweener.Kill(false);
    tweener = engine::Tween();
}

// The old tween is stopped before the new one starts, otherwise both would write to the same bar.
// The value ends at 99, so the bar never claims completion: at v = 49.5 the text says 49% and the
// bar gets 0.495.
void LoadingManager::StartStage(const std::string& status, float seconds) {
    LoadingUI::SetStatus(status);
    LoadingUI::UpdateProgressPercent(0);
    StopTween();
    tweener = engine::Tweens::Value(0, 99, seconds, [](float v) {
        LoadingUI::UpdateProgressDesc("当前进度：" + std::to_string(static_cast<int>(v)) + "%");
        LoadingUI::UpdateProgressPercent(v / 100.0f);
    });
}

void LoadingManager::Initialize() {
    StartStage("资源检查中", kCheckSeconds);
    // The downloadable content comes from the configured content server.
    const std::string& remote = Tolmek_Main::Const::RemoteLoadPath();
    // Reconfigures only when the address differs, and changes a copy so that the other settings
    // survive. This must precede CheckUpdate, which starts using the asset system.
    if (engine::Addressables::Instance().settings().remoteUrl != remote) {
        engine::ContentSettings settings = engine::Addressables::Instance().settings();
        settings.remoteUrl = remote;
        engine::Addressables::Configure(settings);
    }
    RemoteResourcesManager::CheckUpdate(HitFixUpdate, false);
    engine::Debug::Log("GameEntry 结束初始化");
}

void LoadingManager::HitFixUpdate(bool success) {
    engine::Debug::Log(std::string("热更新结果=") + (success ? "True" : "False"));
    if (success) return GameSetup();
    AlertUI::ConfirmButtonText("重试");
    AlertUI::ShowAlertWindow("下载失败", "下载失败，请检查网络连接", [] {
        // A new CheckUpdate refills the attempt counter, so each press of the button grants a full
        // set of attempts.
        RemoteResourcesManager::CheckUpdate(HitFixUpdate, false);
        AlertUI::CloseUI();
    });
}

void LoadingManager::GameSetup() {
    StartStage("游戏配置初始化中", kSetupSeconds);
    ConfigManager::LoadAllConfigs(
        [] {
            engine::Debug::LogError("配置表 加载完毕");
            SimulationTimer::instance()->SyncGameTime();
            PlayerData::instance().Init();
            SDKManager::instance()->InitSdk();
            CreateUIManager();
        },
        [](const std::vector<std::string>& missing) {
            // Without every table the game cannot run; say so and let the player try again.
            std::string names;
            // Joins the names with commas, {"a", "b"} giving "a,b". They go to the log only; the
            // player sees a general message.
            for (const auto& m : missing) names += (names.empty() ? "" : ",") + m;
            engine::Debug::LogError("配置表加载失败: " + names);
            AlertUI::ConfirmButtonText("重试");
            AlertUI::ShowAlertWindow("提示", "游戏配置加载失败，请检查网络后重试", [] {
                AlertUI::CloseUI();
                GameSetup();
            });
        });
}

void LoadingManager::CreateUIManager() {
    Loader().LoadSceneObject("UIManager", nullptr, [](engine::GameObject* go) {
        if (!go) {
            engine::Debug::LogError("UIManager 加载失败");
            return;
        }
        // The screens live across the switch to the main scene.
        if (!go->transform()->parent()) go->DontDestroyOnLoad();
        LoadMainScene();
        // Called for its side effect of creating the manager; the result is not needed.
        DaySpanManager::instance();
        SimulationTimer::instance()->Run();
    });
}

void LoadingManager::LoadMainScene() {
    // The flag is set only after a successful load, so a retry after a failure passes here while a
    // repeat after success is refused.
    if (_MainSceneLoaded) {
        engine::Debug::LogError("主场景重复初始化！！！！");
        return;
    }
    StartStage("Tavelle搭建中", kSceneSeconds);
    SceneManager::LoadMainScene(MainSceneLoaded);
}

void LoadingManager::MainSceneLoaded(bool ok) {
    if (!ok) {
        // Left alone the player would wait on the loading screen for ever: show the failure and
        // let the player load the scene again.
        AlertUI::ConfirmButtonText("重试");
        // lastError already holds this load's message, since LoadScene writes it before calling
        // back.
        AlertUI::ShowAlertWindow("提示", "场景加载失败：" + SceneManager::lastError, [] {
            AlertUI::CloseUI();
            LoadMainScene();
        });
        return;
    }
    engine::Debug::LogError("主场景加载完毕");
    _MainSceneLoaded = true;
    MapManager::instance()->LoadShop([] { GameManager::Instance()->Run(); });
}

void LoadingManager::UnloadLoadingUI() {
    engine::Debug::Log("UnloadLoadingUI");
    // Comes before the early return, so any call stops the tween, which would otherwise keep
    // writing to the loading screen after the shell has gone.
    StopTween();
    if (unloaded_) return;  // the main screen may show itself again; the shell ends once
    unloaded_ = true;
    SetStartWindow(false);  // the player plays from here: every write durable again
    Tolmek_Main::StartUp::Unload();
    // Seconds since the shell's start time: a start at 4 and an end at 27.5 report 23.5.
    float duration = engine::Time::time() - Tolmek_Main::BridgeData::startTime;
    SDKManager::instance()->Report(eEventName::ta_loading, nlohmann::json{{"duration", duration}});
    engine::Debug::logEnabled = Global::OpenLog;
}

void LoadingManager::ResetForTests() {
    StopTween();
    Loader().Clear();
    _MainSceneLoaded = false;
    unloaded_ = false;
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, &LoadingManager::ResetForTests);
}  // namespace

}  // namespace Tolmek_HotFix
