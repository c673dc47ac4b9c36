// The debug console by a player's taps in the built game: eleven quick taps open it in a debug
// build; a build without the debug panels opens nothing on the same taps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/game_process.h"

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

}  // namespace
