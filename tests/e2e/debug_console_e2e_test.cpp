// The debug console by a player's taps in the built game: eleven quick taps open it in a debug
// build; a build without the debug panels opens nothing on the same taps. In a window: the keypad's *
// opens it, its toggle shows the panels, a group opens at full width and a new log line shows whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/game_process.h"
#include "support/window_play.h"

namespace {

using kitchen_test::GameRun;
using kitchen_test::Sandbox;

constexpr const char* kFirstStart =
    "wait 0.5\n" KITCHEN_REAL_NAME_FORM "wait 3\n";

TEST(DebugConsoleAsAPlayer, ElevenQuickTapsOpenItOnlyWhereTheDebugPanelsAreBuilt) {
    const bool panels = std::filesystem::exists(std::string(KITCHEN_BINARY_DIR) + "/libgame_debug_panels.a");
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    std::string script = kFirstStart;
    // Ten quick taps after a pause: not yet.
    for (int i = 0; i < 10; ++i) script += "tap 360 700\n";
    script += "wait 1\nscreenshot ten.png\n";
    for (int i = 0; i < 11; ++i) script += "tap 360 700\n";
    script += "wait 1\ntap 677 43\nwait 1\nscreenshot console.png\nquit\n";
    GameRun run = box.Player("tester").Play(server, script, 30, {"--log"});
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    ASSERT_TRUE(run.Logged("Show MainUI")) << run.Describe();
    EXPECT_EQ(run.CountLogged("Show DebugUI"), panels ? 1 : 0) << run.Describe();
}

// The top of the console's log list.
constexpr kitchen_test::CanvasBlock kLogList{{20, 765}, {700, 830}};

// In a window with real keys and clicks: the keypad's * opens the console, its toggle shows the panels.
TEST(DebugConsoleInAWindow, TheKeypadStarOpensItAndItsToggleShowsThePanels) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "this build has no window backend";
#else
    if (!std::filesystem::exists(std::string(KITCHEN_BINARY_DIR) + "/libgame_debug_panels.a"))
        GTEST_SKIP() << "this build has no debug panels";
    if (!kitchen_test::WindowStart::CanRun()) GTEST_SKIP() << "no virtual display tools";
    Sandbox box;
    kitchen_test::WindowStart start(box, "window", "debug_console");
    std::string error;
    ASSERT_TRUE(start.Start(error)) << error;
    ASSERT_TRUE(start.PassRealNameForm(error)) << error;
    ASSERT_TRUE(start.MainScreen(error)) << error;
    kitchen_test::WindowPlay& play = start.play();
    kitchen_test::VirtualDisplay& display = start.display();
    kitchen_test::WindowPlay::Pause(2);
    // The keypad's * (a virtual display draws too few frames a second for eleven clicks to come within
    // 0.2 s of game time each; the headless run above plays the clicks).
    ASSERT_TRUE(play.KeyUntilLogged("KP_Multiply", "Show DebugUI")) << play.Failed("the keypad's * did not open the console");
    kitchen_test::WindowPlay::Pause(1);
    play.Shoot("1_opened");
    ASSERT_TRUE(display.Tap(677, 43)) << display.error();  // the console's toggle
    kitchen_test::WindowPlay::Pause(1);
    play.Shoot("2_panels");
    ASSERT_TRUE(display.Tap(36, 418)) << display.error();  // the tools group's 展开
    kitchen_test::WindowPlay::Pause(1);
    play.Shoot("3_tools");
    // The administrator's G: its tip's log line comes into the console's list, in white (an information
    // line's colour, which little under the dimmed panels has).
    auto white = [&play] {
        const std::vector<uint8_t> b = play.Block(kLogList);
        int n = 0;
        for (size_t i = 0; i + 2 < b.size(); i += 3) n += b[i] > 200 && b[i + 1] > 200 && b[i + 2] > 200;
        return n;
    };
    const int before = white();
    ASSERT_TRUE(play.KeyUntilLogged("g", "ShowMessage 跳过引导")) << play.Failed("the G key did nothing");
    kitchen_test::WindowPlay::Pause(1);
    play.Shoot("4_log");
    EXPECT_GT(white(), before + 40) << "before: " << before << play.Failed("the console's list shows no new line");
    EXPECT_EQ(start.game().Stop(10), 0) << play.Failed("the game did not end cleanly");
#endif
}

}  // namespace
