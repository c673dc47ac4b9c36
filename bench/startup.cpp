// From the start of the shell to "main screen up" for a returning player with the sample content:
// login, resource check, tables, save, screens, main scene, map, world and main screen, against the
// in-process local server. Waits of the sequence run on the manual clock (frames of 50 ms; while a
// transfer is in flight frames take no game time and the loop sleeps until the reply is there).
// "CPU" is the game thread's own time (the server's and the transfer worker's threads are not in
// it); "Time" is the wall time of the whole start. Ending a run between two starts is not measured;
// its game-thread CPU is the counter "teardown_cpu_ms", and "durable_writes" counts the preference
// store's commits (each a disk sync) of one start. Each start takes the executable's own path: the
// network library prepared, the font's measures read (text is laid out with them), the platform
// modules' load methods, the analytics event file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backends/fonts/font_measures.h"
#include "engine/core/load_methods.h"
#include "engine/core/log.h"
#include "engine/analytics/analytics.h"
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

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One start of the app on the same device, from the shell's start to the main screen; the run stays
// up so the caller can end it outside the measured time. No runtime when the screen did not come up.
struct Run {
    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<engine::ScopedFontMeasures> fonts;  // read by each start, as a new process does
};

Run StartOnce(const std::string& serverUrl) {
    engine::Debug::SetStderr(false);
    engine::Debug::logEnabled = false;
    Run run;
    engine::WebRequest::PrepareTransport();
    run.rt = std::make_unique<engine::Runtime>();
    run.fonts = std::make_unique<engine::ScopedFontMeasures>();
    engine::Analytics::SetEventFile(engine::Application::persistentDataPath + "/analytics.jsonl");
    Tolmek_Main::InstallShellScreens();
    Tolmek_HotFix::InstallGame();
    engine::LoadMethods::Run(engine::LoadMethods::When::BeforeSceneLoad);
    Tolmek_Main::ShellBootstrapOptions o;
    o.serverUrl = serverUrl;
    if (!Tolmek_Main::ShellBootstrap::Start(o)) return {};
    engine::LoadMethods::Run(engine::LoadMethods::When::AfterSceneLoad);
    auto wallStart = std::chrono::steady_clock::now();
    while (Tolmek_HotFix::MainUI::Instance == nullptr) {
        if (std::chrono::steady_clock::now() - wallStart > std::chrono::seconds(20)) return {};
        if (engine::WebRequest::InFlight() > 0) {
            run.rt->Step(0);
            engine::WebRequest::WaitForReply(0.05);
        } else {
            run.rt->Step(0.05f);
        }
    }
    return run;
}

// The end of a run, as the next start finds the process: nothing of the last one left.
void EndRun(Run run) {
    run.rt.reset();
    run.fonts.reset();
    engine::Resets::ResetAll();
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
    engine::Resets::ResetAll();
    // The first start makes the player; the measured ones are a returning player's.
    Run first = StartOnce(server.BaseUrl());
    if (!first.rt) {
        state.SkipWithError("the first start did not reach the main screen");
        return;
    }
    EndRun(std::move(first));
    double teardownMs = 0;
    int64_t commits = 0;
    for (auto _ : state) {
        int64_t commitsBefore = engine::PlayerPrefs::Store().commits();
        Run run = StartOnce(server.BaseUrl());
        state.PauseTiming();
        commits += engine::PlayerPrefs::Store().commits() - commitsBefore;
        if (!run.rt) {
            state.SkipWithError("a start did not reach the main screen");
            break;
        }
        // A real start begins in a fresh process; ending the previous run is no part of it, but its
        // cost is shown beside.
        double before = ThreadCpuMs();
        EndRun(std::move(run));
        teardownMs += ThreadCpuMs() - before;
        state.ResumeTiming();
    }
    state.counters["teardown_cpu_ms"] = benchmark::Counter(teardownMs, benchmark::Counter::kAvgIterations);
    state.counters["durable_writes"] = benchmark::Counter(static_cast<double>(commits), benchmark::Counter::kAvgIterations);
    server.Stop();
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_StartToMainScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
