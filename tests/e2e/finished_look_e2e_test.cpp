// The game as a player sees it: a tour of the main screen, the restaurant, the staff, decoration and
// merge screens draws a picture wherever art belongs (a box without one is logged by name), and
// Ctrl-C in the window ends the game through its quit as a kill does.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "support/game_process.h"
#include "support/scene_points.h"

namespace {

using kitchen_test::GameRun;
using kitchen_test::Sandbox;

constexpr const char* kFirstStart =
    "wait 0.5\n" KITCHEN_REAL_NAME_FORM "wait 2\n";

TEST(FinishedLook, EveryScreenOfATourDrawsAPictureWhereArtBelongs) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    auto& device = box.Player("tour");
    const std::string script = std::string(kFirstStart) +
                               "screenshot main.png\n"
                               // the hall bought: tables, customers
                               "tap " + kitchen_test::SceneCamera::Default().Tap(kitchen_test::HallSign()) +
                               "\nwait 25\nscreenshot restaurant.png\n"
                               "tap 499 1213\nwait 1.5\nscreenshot staff.png\n"      // the staff screen's portraits and locks
                               "tap 80 40\nwait 1.5\n"
                               "tap 639 1213\nwait 1.5\nscreenshot decoration.png\n"  // decoration mode
                               "tap 560 1226\nwait 1.5\n"
                               "tap 79 1213\nwait 1.5\nscreenshot merge.png\nquit\n";  // the merge board
    GameRun run = device.Play(server, script, 80, {"--log"});
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    EXPECT_TRUE(run.Logged("Show MainUI")) << run.Describe();
    EXPECT_FALSE(run.Logged("drawn without a picture")) << run.Describe();
}

TEST(FinishedLookInAWindow, CtrlCQuitsTheGameThroughItsQuit) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "this build has no window backend";
#else
    Sandbox box;
    kitchen_test::VirtualDisplay display(box.path() + "/x");
    ASSERT_TRUE(display.ok()) << display.error();
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    auto& device = box.Player("interrupted");
    std::string error;
    auto game = device.StartWindowed(server, display.name(), 120, {"--log"}, error);
    ASSERT_NE(game, nullptr) << error;
    ASSERT_TRUE(kitchen_test::WaitUntil([&] { return game->Err().find("ShowCertificateUI Invoke") != std::string::npos; }, 90))
        << game->Err();
    game->Signal(SIGINT);
    const auto status = game->Wait(30);
    ASSERT_TRUE(status.has_value()) << "SIGINT left the window running\n" << game->Err();
    EXPECT_EQ(*status, 0) << game->Err();
#endif
}

}  // namespace
