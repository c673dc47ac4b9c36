// The game executable: parses its flags, sets up the engine and runs the frame loop
// headless or in a window.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "adapters/adapter_settings.h"
#include "apps/kitchen/options.h"
#include "engine/analytics/analytics.h"
#include "engine/backends/fonts/font_measures.h"
#include "engine/core/load_methods.h"
#include "engine/backends/headless/headless.h"
#include "engine/engine.h"
#include "engine/core/log.h"
#include "engine/render/render_debug.h"
#include "engine/platform/ad_network.h"
#include "engine/platform/device.h"
#include "engine/services/folder_lock.h"
#include "engine/services/preferences_probe.h"
#include "engine/services/web_request.h"
#include "engine/ui/input_script.h"
#include "game/core/global.h"
#include "game/entry/loading_manager.h"
#include "game/entry/install_game.h"
#include "game/guide/guide_manager.h"
#include "shell/shell_bootstrap.h"
#include "shell/ui/shell_screens.h"
#if KITCHEN_HAS_SDL
#include "engine/backends/sdl/audio_sdl.h"
#include "engine/backends/sdl/screenshot.h"
#include "engine/backends/sdl/sdl_drawer.h"
#include "engine/backends/sdl/window.h"
#endif
#include "engine/render/render_debug.h"

namespace {

// Set by SIGINT or SIGTERM: the run ends after the frame, through the application's quit (which
// writes the whole save), instead of dying mid-frame. Both are taken over even where the starting
// shell left SIGINT ignored (a program started in the background), so Ctrl-C and a kill act alike.
volatile std::sig_atomic_t stopRequested = 0;
void OnStopSignal(int) { stopRequested = 1; }

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point t) { return std::chrono::duration<double>(t.time_since_epoch()).count(); }

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point mainBegan = Clock::now();
    std::vector<std::string> args(argv + 1, argv + argc);
    kitchen::ParseResult parsed = kitchen::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "kitchen: %s\n\n%s", parsed.error.c_str(), kitchen::Usage().c_str());
        return 2;
    }
    const kitchen::Options& opt = parsed.options;
    if (opt.help) {
        std::fputs(kitchen::Usage().c_str(), stdout);
        return 0;
    }
    // The login goes out within the first frames; the network library loads meanwhile.
    engine::WebRequest::PrepareTransport();
    // A bad script is refused before anything starts.
    engine::InputScript script;
    if (!opt.input.empty()) {
        std::string why;
        if (!engine::InputScript::Load(opt.input, script, why)) {
            std::fprintf(stderr, "kitchen: --input %s: %s\n", opt.input.c_str(), why.c_str());
            return 2;
        }
        if (opt.inputFromLine) script.ResumeAt(opt.inputFromLine, opt.inputFromSeconds);
    }
    bool headless = opt.mode == kitchen::Options::Mode::Headless ||
                    (opt.mode == kitchen::Options::Mode::Auto && !HasDisplay());
    if (opt.mode == kitchen::Options::Mode::Window && !HasDisplay()) {
        std::fprintf(stderr, "kitchen: --window needs a display (DISPLAY is not set)\n");
        return 2;
    }

    std::error_code ec;
    std::filesystem::create_directories(opt.userData, ec);
    if (ec) {
        std::fprintf(stderr, "kitchen: cannot create the user data folder '%s': %s\n", opt.userData.c_str(),
                     ec.message().c_str());
        return 1;
    }
    std::string lockWhy;
    auto folderLock = engine::FolderLock::Acquire(opt.userData, &lockWhy);
    if (!folderLock) {
        std::fprintf(stderr, "kitchen: %s\n", lockWhy.c_str());
        return 1;
    }
    if (!std::filesystem::is_directory(opt.content)) {
        std::fprintf(stderr, "kitchen: the content folder '%s' does not exist\n", opt.content.c_str());
        return 1;
    }
    engine::Application::persistentDataPath = opt.userData;
    engine::Application::streamingAssetsPath = opt.content;
#if KITCHEN_HAS_SDL
    // The phone's screen capture: the same off-screen frame the screenshots are made of.
    engine::ScreenCapture::Install([](const std::string& path) { return engine::sdl::SaveScreenshot(path); });
#endif
    engine::RenderDebug::labels = opt.debugDraw;

    engine::RuntimeOptions ro;
    ro.manualClock = headless;
    ro.clockSpeed = headless ? 1.0 : opt.timeSpeed;
    if (opt.seed) ro.seed = *opt.seed;
    engine::Runtime rt(ro);
    // On the manual clock the ad network's events are raised between frames (the held frames flush
    // them), so a seeded headless run plays the same frames every time.
    engine::platform::AdNetwork::settings.eventsOnFlushOnly = headless;
    // Text is laid out with the real font's measures, headless too; they are read without SDL, which a
    // headless run then never loads (a window or a screenshot opens it).
    engine::ScopedFontMeasures fontMeasures;

    std::unique_ptr<engine::InputScriptPlayer> player;
    if (!opt.input.empty()) {
        engine::InputScriptPlayer::ScreenshotFn shoot;
#if KITCHEN_HAS_SDL
        shoot = [](const std::string& path) { return engine::sdl::SaveScreenshot(path); };
#endif
        player = std::make_unique<engine::InputScriptPlayer>(std::move(script), shoot);
        player->Start(rt);
    }
    auto scriptResult = [&](int rc) { return engine::ScriptExitCode(player.get(), opt.input, rc, "kitchen"); };

    // The payment server is the same program as the function server.
    if (!opt.server.empty()) {
        NorraModules::AdapterSettings::Current().paymentServer = opt.server;
        while (!NorraModules::AdapterSettings::Current().paymentServer.empty() &&
               NorraModules::AdapterSettings::Current().paymentServer.back() == '/')
            NorraModules::AdapterSettings::Current().paymentServer.pop_back();
    }
    // What the analytics service reports can be read back from the user-data folder.
    engine::Analytics::SetEventFile(opt.userData + "/analytics.jsonl");
    Tolmek_Main::InstallShellScreens();
    Tolmek_HotFix::InstallGame();
    if (opt.keepLog) Tolmek_HotFix::Global::OpenLog = true;
    if (opt.skipGuide) Tolmek_HotFix::GuideManager::skipAtStart = true;
    // Crash tests: KITCHEN_KILL_IN_GRANT=k ends the program by SIGKILL at the k-th write of the
    // device store after a paid product's grant begins (0: as it begins).
    if (const char* kill = std::getenv("KITCHEN_KILL_IN_GRANT"); kill && *kill) {
        static int left = -1;
        static const int writes = std::atoi(kill);
        engine::Debug::AddSink([](engine::LogType, std::string_view line) {
            if (left >= 0 || line.find("发奖励_productId=") == std::string_view::npos) return;
            left = writes;
            if (left == 0) std::raise(SIGKILL);
        });
        engine::PreferencesProbe::afterWrite = [] {
            if (left > 0 && --left == 0) std::raise(SIGKILL);
        };
    }
    // Noted at the end of the frame that showed the main screen; the run then quits after it.
    std::optional<Clock::time_point> mainScreenAt;
    if (opt.untilMainScreen)
        rt.AddPhaseHook(engine::Phase::LateUpdate, [&mainScreenAt] {
            if (!mainScreenAt && Tolmek_HotFix::LoadingManager::LoadingUIUnloaded()) mainScreenAt = Clock::now();
        });
    // A run that was to end at the main screen fails when it ended before; otherwise its times.
    auto untilMainScreenResult = [&](int rc) {
        if (!opt.untilMainScreen) return rc;
        if (!mainScreenAt) {
            std::fprintf(stderr, "kitchen: the run ended before the main screen came up\n");
            return rc == 0 ? 1 : rc;
        }
        std::printf("kitchen: start timings (steady clock, s): main %.6f main-screen %.6f quit-done %.6f\n",
                    Seconds(mainBegan), Seconds(*mainScreenAt), Seconds(Clock::now()));
        return rc;
    };
    // The platform modules register themselves: some before the first scene, some once it is there.
    engine::LoadMethods::Run(engine::LoadMethods::When::BeforeSceneLoad);
    if (!Tolmek_Main::ShellBootstrap::Start({.serverUrl = opt.server})) {
        std::fprintf(stderr, "kitchen: the start-up shell could not start (see the log above)\n");
        return 1;
    }
    engine::LoadMethods::Run(engine::LoadMethods::When::AfterSceneLoad);
    // A restart (the cloud save taken over the device's) ends this run through the quit and starts the
    // program anew on the same arguments; the script goes on where it was.
    bool restartRequested = false;
    engine::NativeHelper::onRestart = [&restartRequested] { restartRequested = true; };
    auto restartOrReturn = [&](int rc) {
        if (!restartRequested || rc != 0) return rc;
        std::vector<std::string> next = kitchen::RestartArgs(args, player ? player->nextLine() : 0,
                                                             player ? player->scriptTime() : 0);
        std::printf("kitchen: restarting\n");
        std::fflush(stdout);
        std::fflush(stderr);
        folderLock.reset();  // the new program takes the folder over
        std::vector<char*> argvNext{argv[0]};
        for (std::string& a : next) argvNext.push_back(a.data());
        argvNext.push_back(nullptr);
        ::execv("/proc/self/exe", argvNext.data());
        std::fprintf(stderr, "kitchen: the restart failed: %s\n", std::strerror(errno));
        return 1;
    };

    if (!headless) {
#if KITCHEN_HAS_SDL
        if (!engine::sdl::InstallAudio()) std::fprintf(stderr, "kitchen: no sound device; playing silently\n");
        engine::sdl::WindowOptions wo;
        if (opt.seconds) wo.runSeconds = *opt.seconds;
        if (opt.frames) wo.maxFrames = static_cast<long>(*opt.frames);
        wo.screenshotPath = opt.screenshot;
        wo.screenshotTime = opt.screenshot.empty() ? -1 : opt.screenshotAt;
        wo.stopAfterFrame = [&] {
            return stopRequested || restartRequested || (opt.untilMainScreen && mainScreenAt.has_value());
        };
        std::signal(SIGINT, OnStopSignal);
        std::signal(SIGTERM, OnStopSignal);
        int rc = engine::sdl::RunWindowed(rt, wo);
        rt.Quit();  // a closed window or the end of the run: the quit hooks run once
        if (restartRequested) return restartOrReturn(rc);
        return untilMainScreenResult(scriptResult(rc));
#else
        std::fprintf(stderr, "kitchen: this build has no window backend; use --headless\n");
        return 2;
#endif
    }

    // Headless: the manual clock, each frame 1/fps of a second (times the clock speed).
    engine::HeadlessRun run;
    run.frameDelta = static_cast<float>(opt.timeSpeed / opt.fps);
    run.frames = opt.frames;
    run.holdWhile = [] { return engine::WebRequest::InFlight() > 0; };
    // Held frames take every reply at once: however long the transfers take, the run's frames (and
    // the game's frame-counted waits) are the same.
    auto awaitReplies = [] {
        while (!engine::WebRequest::WaitForAllReplies(0.05) && !stopRequested) {
        }
    };
    run.waitWhileHeld = awaitReplies;
    if (opt.seconds) run.seconds = *opt.seconds * opt.timeSpeed;
    if (!run.frames && !run.seconds) run.seconds = 60.0 * opt.timeSpeed;
    bool shotTaken = opt.screenshot.empty();
    bool shotFailed = false;
    const double shotAt = opt.screenshotAt * opt.timeSpeed;
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    run.afterFrame = [&](engine::Runtime& r) {
        if (stopRequested || mainScreenAt || restartRequested) r.Quit();
        // The manual clock would otherwise race past every reply: hold it while a request is out.
        while (Tolmek_Main::ShellBootstrap::NetworkBusy() && !r.quitRequested()) {
            if (engine::WebRequest::InFlight() > 0)
                awaitReplies();
            else if (engine::platform::AdNetwork::Busy())
                engine::platform::AdNetwork::Flush();
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            r.Step(0);
        }
        if (!shotTaken && r.realtimeSinceStartup() + 1e-9 >= shotAt) {
            shotTaken = true;
#if KITCHEN_HAS_SDL
            shotFailed = !engine::sdl::SaveScreenshot(opt.screenshot);
#else
            std::fprintf(stderr, "kitchen: screenshots need the SDL backend\n");
            shotFailed = true;
#endif
            if (!shotFailed) std::printf("kitchen: screenshot written to %s\n", opt.screenshot.c_str());
        }
        return true;
    };
    int64_t frames = engine::RunHeadless(rt, run);
    rt.Quit();  // the end of the run is the application's quit: its hooks run once
    if (restartRequested && !stopRequested) return restartOrReturn(0);
    std::printf("kitchen: ran %lld frames (%.1f s of game clock)\n", static_cast<long long>(frames),
                rt.realtimeSinceStartup());
    if (!shotTaken) std::fprintf(stderr, "kitchen: the run ended before the screenshot time\n");
    return untilMainScreenResult(scriptResult((shotFailed || !shotTaken) ? 1 : 0));
}
