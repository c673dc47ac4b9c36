#pragma once
// A whole start per test: a temporary device store, the in-process local server (function and
// content routes, faults), the shell with its screens, the game's root and scenes, on the manual clock.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <chrono>
#include <filesystem>
#include <thread>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/analytics/analytics.h"
#include "engine/assets/addressables.h"
#include "engine/core/runtime.h"
#include "engine/services/preferences.h"
#include "engine/services/web_request.h"
#include "engine/tween/tweens.h"
#include "framework/auth/auth_manager.h"
#include "framework/native/native_api.h"
#include "game/configs/config_manager.h"
#include "game/configs/configs.h"
#include "game/core/test_support.h"
#include "game/data/local_storage_player_keys.h"
#include "game/data/player_data.h"
#include "game/entry/game_entry.h"
#include "game/entry/game_manager.h"
#include "game/entry/install_game.h"
#include "game/entry/loading_manager.h"
#include "game/entry/remote_resources_manager.h"
#include "game/guide/guide_manager.h"
#include "game/liveops/daily_bless_data.h"
#include "game/managers/simulation_timer.h"
#include "game/ui/main/main_ui.h"
#include "server/local_server.h"
#include "shell/game_config.h"
#include "shell/login_rsp.h"
#include "shell/shell_bootstrap.h"
#include "shell/shell_settings.h"
#include "shell/shell_test_support.h"
#include "shell/start_up.h"
#include "shell/ui/alert_ui.h"
#include "shell/ui/certificate_ui.h"
#include "shell/ui/loading_ui.h"
#include "shell/ui/shell_screens.h"
#include "shell/ui/ui_manager.h"

namespace entry_test {

// A resident identity number with a correct check character.
inline const char* kValidId = "11010519491231002X";

class EntryTest : public kitchen_test::Test {
protected:
    void SetUp() override {
        dir = shell_test::MakeTempDir();
        ASSERT_FALSE(dir.empty());
        ResetClassWide();
        engine::Debug::SetStderr(false);
        engine::PlayerPrefs::Open(dir + "/prefs");
        engine::Application::persistentDataPath = dir + "/player";
        engine::Application::streamingAssetsPath = std::string(KITCHEN_SOURCE_DIR) + "/content";
        engine::Application::version = "3.8.0";
        engine::Application::internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
        NorraModules::BaseNativeAPI::androidCall = [this](const std::string& m, const std::vector<std::string>&) {
            androidCalls.push_back(m);
        };
        kitchen_server::ServerOptions options;
        options.dataDir = dir + "/server";
        options.contentDir = dir + "/remote";
        options.log = [](std::string_view) {};
        server = std::make_unique<kitchen_server::LocalServer>(options);
        ASSERT_TRUE(server->Start());
    }

    void TearDown() override {
        log.reset();
        runtime.reset();
        if (server) server->Stop();
        ResetClassWide();
        engine::PlayerPrefs::Close();
        engine::Debug::SetStderr(true);
        engine::Application::internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    static void ResetClassWide() { engine::Resets::ResetAll(); }

    // A runtime and the asset system pointed at the local content server, without the shell.
    void StartRuntime() {
        runtime = std::make_unique<engine::Runtime>();
        log = std::make_unique<kitchen_test::LogCapture>();
        engine::ContentSettings settings;
        settings.remoteUrl = server->BaseUrl() + "/Pimsel/Domestic/Android/3.8.0/";
        engine::Addressables::Configure(settings);
    }
    // Starts an app run: a runtime, the shell's screens, the game and the shell's login chain.
    void Launch() {
        runtime = std::make_unique<engine::Runtime>();
        log = std::make_unique<kitchen_test::LogCapture>();
        Tolmek_Main::InstallShellScreens();
        Tolmek_HotFix::InstallGame();
        // These runs are about the start's stages: a new player starts past the beginner line, as the
        // debug build's --skip-guide does (the line's own tests play it).
        Tolmek_HotFix::GuideManager::skipAtStart = true;
        Tolmek_Main::ShellBootstrapOptions o;
        o.serverUrl = server->BaseUrl();
        ASSERT_NE(Tolmek_Main::ShellBootstrap::Start(o), nullptr);
    }
    // Ends the app run (as closing the app would) so another one can start on the same device.
    void Quit() {
        log.reset();
        runtime.reset();
        ResetClassWide();
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(dir + "/prefs");
    }

    // Frames of `dt` until `done` holds (checked after each frame) or `seconds` of game time have
    // passed. While a transfer is in flight frames take no game time, so the clock only moves when
    // the game itself waits; a wall-clock limit ends a run that hangs.
    bool RunUntil(const std::function<bool()>& done, double seconds = 60, float dt = 0.05f) {
        double until = runtime->realtimeSinceStartup() + seconds;
        auto wallStart = std::chrono::steady_clock::now();
        while (runtime->realtimeSinceStartup() < until) {
            if (done()) return true;
            if (std::chrono::steady_clock::now() - wallStart > std::chrono::seconds(30)) return false;
            if (engine::WebRequest::InFlight() > 0) {
                runtime->Step(0);
                engine::WebRequest::WaitForReply(0.05);
            } else {
                runtime->Step(dt);
            }
            if (onFrame) onFrame();
        }
        return done();
    }
    static bool MainShown() { return Tolmek_HotFix::MainUI::Instance != nullptr; }
    static Tolmek_Main::AlertUI* Alert() {
        return dynamic_cast<Tolmek_Main::AlertUI*>(Tolmek_Main::UIManager::GetShowInstance("AlertUI"));
    }
    static bool AlertTitled(const std::string& title) {
        auto* a = Alert();
        return a && a->txt_title && a->txt_title->text() == title;
    }
    static bool Visible(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeSelf(); }
    static void Certify() { engine::PlayerPrefs::SetInt("certificated", 1); }

    void WriteRemoteCatalog(const std::string& json, const std::string& file = {}, const std::string& bytes = {}) {
        std::filesystem::path base = std::filesystem::path(dir) / "remote" / "3.8.0";
        std::filesystem::create_directories(base);
        std::ofstream(base / "catalog.json", std::ios::binary) << json;
        if (!file.empty()) {
            std::filesystem::create_directories((base / file).parent_path());
            std::ofstream(base / file, std::ios::binary) << bytes;
        }
    }
    void AddFault(const std::string& kind, kitchen_server::FaultType type, int count, int code = 10002,
                  const std::string& message = {}) {
        kitchen_server::FaultRule rule;
        rule.kind = kind;
        rule.count = count;
        rule.fault.type = type;
        rule.fault.code = code;
        rule.fault.message = message;
        rule.fault.status = 503;
        server->Faults().Add(rule);
    }
    size_t Logged(const std::string& part) const {
        size_t n = 0;
        for (auto& l : log->lines) n += l.text.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    std::string dir;
    std::unique_ptr<kitchen_server::LocalServer> server;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<kitchen_test::LogCapture> log;
    std::vector<std::string> androidCalls;
    std::function<void()> onFrame;
};

}  // namespace entry_test
