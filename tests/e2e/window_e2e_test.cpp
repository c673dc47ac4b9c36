// The first start in a real window: a virtual X server, the built game in a window on it, and real X
// pointer and key events. A new player must get through the real-name form to the main screen.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/game_process.h"

namespace {

using kitchen_test::Sandbox;
using kitchen_test::VirtualDisplay;
using kitchen_test::WaitUntil;

TEST(StartUpInAWindow, ANewPlayerClicksAndTypesThroughTheFormToTheMainScreen) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "this build has no window backend";
#else
    Sandbox box;
    VirtualDisplay display(box.path() + "/x");
    ASSERT_TRUE(display.ok()) << display.error();
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    auto& device = box.Player("window");
    std::string error;
    auto game = device.StartWindowed(server, display.name(), 120, {}, error);
    ASSERT_NE(game, nullptr) << error;
    auto log = [&] { return game->Err(); };
    auto failed = [&](const std::string& what) { return what + "\n--- game log:\n" + log() + "\n--- server:\n" + server.Log(); };

    ASSERT_TRUE(display.FindWindow("Kitchen", 60)) << failed("no game window: " + display.error());
    ASSERT_TRUE(WaitUntil([&] { return log().find("ShowCertificateUI Invoke") != std::string::npos; }, 60))
        << failed("the real-name form did not open");
    // The form pops in; the pointer must find it where it ends up.
    std::this_thread::sleep_for(std::chrono::seconds(1));

    ASSERT_TRUE(display.Tap(360, 590)) << display.error();
    ASSERT_TRUE(display.Type("张三", 400)) << display.error();
    ASSERT_TRUE(display.Tap(360, 690)) << display.error();
    ASSERT_TRUE(display.Type("11010519491231002X")) << display.error();
    ASSERT_TRUE(display.Tap(360, 830)) << display.error();

    ASSERT_TRUE(WaitUntil([&] { return server.Count("PUT /Pimsel_Ondral Certificate -> 200") > 0; }, 30))
        << failed("the form's request never reached the server: the clicks or the typing did not get to the form");
    EXPECT_TRUE(WaitUntil([&] { return log().find("UnloadLoadingUI") != std::string::npos; }, 60))
        << failed("the main screen did not come");
    EXPECT_EQ(game->Stop(10), 0) << failed("the game did not end cleanly when asked to");
    EXPECT_TRUE(device.HasPreference("certificated"));
#endif
}

}  // namespace
