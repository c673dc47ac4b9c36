// The main screen as a player meets it: the built game, headless against the local server, shows a
// locked feature's tip and opens and closes the update notice; the screens demo, in a window under a
// virtual X server, grants a reward whose icons fly to the counters when its screen is closed.
#include <gtest/gtest.h>

#include <string>

#include "support/game_process.h"
#if KITCHEN_HAS_SDL
#include "engine/backends/sdl/screenshot.h"
#endif

namespace {

using kitchen_test::GameRun;
using kitchen_test::Sandbox;

constexpr const char* kFirstStart =
    "wait 0.5\n" KITCHEN_REAL_NAME_FORM "wait 2\n";

#if KITCHEN_HAS_SDL
// How many pixels of the rectangle satisfy `test`.
template <typename F>
int Count(const std::string& png, int x0, int y0, int x1, int y1, F test) {
    engine::sdl::Image img;
    if (!engine::sdl::LoadPng(png, img)) return -1;
    int n = 0;
    for (int y = y0; y < y1 && y < img.height; ++y)
        for (int x = x0; x < x1 && x < img.width; ++x) {
            const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
            n += test(p[0], p[1], p[2]) ? 1 : 0;
        }
    return n;
}
bool Dark(int r, int g, int b) { return r < 60 && g < 60 && b < 60; }
bool Cream(int r, int g, int b) { return r > 245 && g > 235 && b > 215; }
#endif

TEST(MainScreenAsAPlayer, ALockedFeatureTellsWhyAndTheNoticeOpensAndCloses) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "the screenshots need the window backend";
#else
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    auto& device = box.Player("main");
    std::string script = std::string(kFirstStart) +
                         "screenshot main.png\n"
                         "tap 653 751\nwait 0.4\nscreenshot toast.png\n"   // the evaluation button, locked at level 1
                         "wait 3\ntap 66 279\nwait 1\nscreenshot notice.png\n"  // the notice button
                         "tap 360 972\nwait 1.5\nscreenshot closed.png\n"        // its close button
                         "tap 78 1212\nwait 0.5\nquit\n";                        // the merge button: nothing breaks
    GameRun run = device.Play(server, script, 40);
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    EXPECT_TRUE(run.Logged("Show MainUI")) << run.Describe();
    auto at = [&run](const char* shot) { return run.folder + "/" + shot; };
    // The toast's dark strip across the middle of the screen.
    const int strip = 380 * 40;
    EXPECT_LT(Count(at("main.png"), 170, 515, 550, 555, Dark), strip / 10);
    EXPECT_GT(Count(at("toast.png"), 170, 515, 550, 555, Dark), strip / 2) << "the lock tip shows";
    // The notice's cream panel covers the middle, and is gone after its close.
    EXPECT_GT(Count(at("notice.png"), 100, 650, 620, 850, Cream), 520 * 200 * 9 / 10);
    EXPECT_LT(Count(at("closed.png"), 100, 650, 620, 850, Cream), 520 * 200 / 10);
    // The notice button is gone for good once read.
    GameRun later = device.Play(server, "wait 1.5\nscreenshot again.png\nquit\n", 20);
    ASSERT_EQ(later.exitCode, 0) << later.Describe();
    EXPECT_LT(Count(later.folder + "/again.png", 12, 250, 120, 310, [](int r, int g, int b) {
                  return r > 240 && g > 210 && b > 130 && b < 170;
              }), 200) << "no notice button";
#endif
}

TEST(MainScreenInAWindow, ARewardFliesToTheCountersWhenItsScreenCloses) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "this build has no window backend";
#else
    Sandbox box;
    kitchen_test::VirtualDisplay display(box.path() + "/x");
    ASSERT_TRUE(display.ok()) << display.error();
    std::string error;
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::string asanOptions = std::string(asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0";
    auto demo = kitchen_test::Child::Start(
        {kitchen_test::ScreensExe(), "--page", "rewards", "--content", kitchen_test::ContentDir()}, box.path() + "/out.txt",
        box.path() + "/log.txt",
        {{"DISPLAY", display.name()}, {"WAYLAND_DISPLAY", ""}, {"SDL_AUDIODRIVER", "dummy"}, {"ASAN_OPTIONS", asanOptions}},
        error);
    ASSERT_NE(demo, nullptr) << error;
    auto log = [&] { return demo->Err(); };
    auto pause = [](double s) { kitchen_test::WaitUntil([] { return false; }, s); };
    ASSERT_TRUE(display.FindWindow("Screens", 60)) << display.error() << "\n" << log();
    pause(1.5);
    auto colourAt = [&](const kitchen_test::VirtualDisplay::Shot& s, float x, float y, int c[3]) {
        return display.ColourAt(s, x, y, c);
    };
    ASSERT_TRUE(display.Tap(360, 583)) << display.error();  // 领取奖励
    ASSERT_TRUE(display.WaitForScreen([&](const kitchen_test::VirtualDisplay::Shot& s) {
        int c[3];
        return colourAt(s, 360, 872, c) && c[0] > 240 && c[1] > 180 && c[2] < 120;  // the reward screen's button
    }, 20)) << "the reward screen did not come\n" << log();
    display.SaveCapture(box.path() + "/reward.png");
    ASSERT_TRUE(display.Tap(360, 872)) << display.error();  // 收下
    // Mid-flight: the diamond and heart sparks are between the screen's centre and the counters.
    auto spark = [](const kitchen_test::VirtualDisplay::Shot& s, int r, int g, int b) {
        int n = 0;
        for (int y = s.height / 10; y < s.height * 6 / 10; ++y)
            for (int x = 0; x < s.width; ++x) {
                const uint8_t* p = &s.rgb[(static_cast<size_t>(y) * s.width + x) * 3];
                n += std::abs(p[0] - r) < 12 && std::abs(p[1] - g) < 12 && std::abs(p[2] - b) < 12;
            }
        return n;
    };
    bool flew = display.WaitForScreen([&](const kitchen_test::VirtualDisplay::Shot& s) {
        return spark(s, 90, 200, 255) > 100 && spark(s, 200, 110, 230) > 100;
    }, 10);
    display.SaveCapture(box.path() + "/flying.png");
    EXPECT_TRUE(flew) << "no icons flew to the diamond and heart counters\n" << log();
    EXPECT_EQ(demo->Stop(10), 0) << log();
#endif
}

}  // namespace
