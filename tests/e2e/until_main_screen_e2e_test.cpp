// --until-main-screen, as a maintainer times a start: the run quits by itself once the main screen
// is up, with the save written, and prints when main began, the screen came up and the quit was done.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/game_process.h"

namespace {

using kitchen_test::GameRun;
using kitchen_test::Sandbox;

constexpr const char* kFirstStart =
    "wait 0.05\n" KITCHEN_REAL_NAME_FORM;

struct Timings {
    bool found = false;
    double main = 0, screen = 0, quitDone = 0;
};

Timings ReadTimings(const GameRun& run) {
    Timings t;
    size_t at = run.out.find("start timings (steady clock, s): ");
    if (at == std::string::npos) return t;
    t.found = std::sscanf(run.out.c_str() + at, "start timings (steady clock, s): main %lf main-screen %lf quit-done %lf",
                          &t.main, &t.screen, &t.quitDone) == 3;
    return t;
}

TEST(UntilMainScreen, TheRunQuitsOnceTheMainScreenIsUpAndNothingIsLost) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    auto& device = box.Player("timed");
    // A first start with the form; 60 s of game clock would be the run's length without the switch.
    GameRun first = device.Play(server, kFirstStart, 60, {"--until-main-screen"});
    ASSERT_EQ(first.exitCode, 0) << first.Describe();
    EXPECT_TRUE(first.Logged("UnloadLoadingUI")) << first.Describe();
    Timings t = ReadTimings(first);
    ASSERT_TRUE(t.found) << first.out;
    EXPECT_LT(t.main, t.screen);
    EXPECT_LE(t.screen, t.quitDone);
    EXPECT_NE(first.out.find("s of game clock"), std::string::npos) << first.out;
    EXPECT_EQ(first.out.find("(60.0 s of game clock)"), std::string::npos) << "it ended at the main screen: " << first.out;

    // What the quick quit wrote holds: the next start is a returning player's, who sees no form, and
    // the install is not reported again.
    GameRun again = device.Play(server, "", 60, {"--until-main-screen"});
    ASSERT_EQ(again.exitCode, 0) << again.Describe();
    EXPECT_FALSE(again.Logged("Show CertificateUI")) << again.Describe();
    EXPECT_TRUE(ReadTimings(again).found) << again.out;
    EXPECT_EQ(again.CountLogged("analytics: ta_app_install"), 0) << again.Describe();
    EXPECT_TRUE(device.HasPreference("certificated"));
    EXPECT_EQ(server.Count("PUT /Pimsel_Ondral Login -> 200"), 2) << server.Log();
}

TEST(UntilMainScreen, ARunThatEndsBeforeTheMainScreenFails) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    // A new player who never fills the form stays before the main screen.
    GameRun run = box.Player("waiting").Play(server, "", 2, {"--until-main-screen"});
    EXPECT_EQ(run.exitCode, 1) << run.Describe();
    EXPECT_TRUE(run.Logged("Show CertificateUI")) << run.Describe();
    EXPECT_TRUE(run.Logged("kitchen: the run ended before the main screen came up")) << run.Describe();
    EXPECT_FALSE(ReadTimings(run).found) << run.out;
}

}  // namespace
