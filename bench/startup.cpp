// From the start of the shell to "main screen up" for a returning player with the sample content:
// login, resource check, tables, save, screens, main scene, map, world and main screen, against the
// in-process local server. Waits of the sequence run on the manual clock (frames of 50 ms; while a
// transfer is in flight frames take no game time and the loop sleeps until the reply is there).
// "CPU" is the game thread's own time (the server's and the transfer worker's threads are not in
// it); "Time" is the wall time of the whole start.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/preferences.h"
#include "engine/services/web_request.h"
#include "game/entry/install_game.h"
#include "engine/core/resets.h"
#include "game/ui/main/main_ui.h"
#include "server/local_server.h"
#include "shell/shell_bootstrap.h"
#include "shell/ui/shell_screens.h"

namespace {

struct Folder {
    std::string path;
    Folder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kitchen-start-bench-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// One start of the app on the same device; true when the main screen came up.
bool StartOnce(const std::string& serverUrl) {
    engine::Resets::ResetAll();
    engine::Debug::SetStderr(false);
    engine::Debug::logEnabled = false;
    bool shown = false;
    {
        engine::Runtime rt;
        Tolmek_Main::InstallShellScreens();
        Tolmek_HotFix::InstallGame();
        Tolmek_Main::ShellBootstrapOptions o;
        o.serverUrl = serverUrl;
        if (!Tolmek_Main::ShellBootstrap::Start(o)) return false;
        auto wallStart = std::chrono::steady_clock::now();
        while (!(shown = Tolmek_HotFix::MainUI::Instance != nullptr)) {
            if (std::chrono::steady_clock::now() - wallStart > std::chrono::seconds(20)) break;
            if (engine::WebRequest::InFlight() > 0) {
                rt.Step(0);
                engine::WebRequest::WaitForReply(0.05);
            } else {
                rt.Step(0.05f);
            }
        }
    }
    engine::Resets::ResetAll();
    return shown;
}

void BM_StartToMainScreen(benchmark::State& state) {
    Folder dir;
    engine::Application::persistentDataPath = dir.path + "/player";
    engine::Application::streamingAssetsPath = std::string(KITCHEN_SOURCE_DIR) + "/content";
    engine::Application::version = "3.8.0";
    engine::PlayerPrefs::Open(dir.path + "/player");
    engine::PlayerPrefs::SetInt("certificated", 1);
    kitchen_server::ServerOptions options;
    options.dataDir = dir.path + "/server";
    options.contentDir = dir.path + "/remote";
    options.log = [](std::string_view) {};
    kitchen_server::LocalServer server(options);
    if (!server.Start()) {
        state.SkipWithError("the local server did not start");
        return;
    }
    // The first start makes the player; the measured ones are a returning player's.
    if (!StartOnce(server.BaseUrl())) {
        state.SkipWithError("the first start did not reach the main screen");
        return;
    }
    for (auto _ : state) {
        if (!StartOnce(server.BaseUrl())) {
            state.SkipWithError("a start did not reach the main screen");
            break;
        }
    }
    server.Stop();
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_StartToMainScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
