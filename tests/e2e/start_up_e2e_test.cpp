// The first start as a player plays it: the built game, run headless against the local server, gets
// its taps and typing from an input script, the same way the window's events reach it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/sprite.h"
#include "support/game_process.h"

namespace {

using kitchen_test::GameRun;
using kitchen_test::Sandbox;

// The real-name form and the alert, in canvas points from the top-left corner.
constexpr const char* kNameField = "360 590";
constexpr const char* kIdField = "360 690";
constexpr const char* kSubmit = "360 830";
constexpr const char* kAlertConfirm = "490 770";
constexpr const char* kGoodId = "11010519491231002X";

std::string FillForm(const std::string& id, const std::string& wait = "1") {
    return "wait " + wait + "\n" +
           "tap " + kNameField + "\n" +
           "type 张三\n" +
           "tap " + kIdField + "\n" +
           "type " + id + "\n" +
           "screenshot filled.png\n" +
           "tap " + kSubmit + "\n";
}

// The seconds of "ta_loading"'s "duration" in a run's log, or -1.
double LoadingDuration(const GameRun& run) {
    const std::string key = "ta_loading {\"duration\":";
    size_t at = run.log.find(key);
    return at == std::string::npos ? -1 : std::atof(run.log.c_str() + at + key.size());
}

bool IsScreenPng(const std::string& path) {
    int w = 0, h = 0;
    return engine::ReadPngSize(path, w, h) && w == 720 && h == 1280;
}

TEST(StartUpAsAPlayer, ANewPlayerFillsTheFormSubmitsAndReachesTheMainScreen) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    auto& device = box.Player("new");
    GameRun run = device.Play(server, FillForm(kGoodId) + "wait 2\nscreenshot main.png\nquit\n", 30);
    ASSERT_EQ(run.exitCode, 0) << run.Describe();

    EXPECT_EQ(run.CountLogged("Show CertificateUI"), 1) << run.Describe();
    EXPECT_EQ(server.Count("PUT /Pimsel_Ondral Certificate -> 200"), 1) << server.Log();
    EXPECT_TRUE(run.Logged("Close CertificateUI")) << run.Describe();
    // The loading runs to the main screen, which ends the shell and reports the loading time.
    size_t closed = run.log.find("Close CertificateUI");
    size_t unloaded = run.log.find("UnloadLoadingUI");
    ASSERT_NE(unloaded, std::string::npos) << run.Describe();
    EXPECT_LT(closed, unloaded);
    EXPECT_GT(LoadingDuration(run), 1.0) << "the player took a second before typing";
    EXPECT_TRUE(device.HasPreference("certificated"));
    EXPECT_EQ(run.CountLogged("analytics: ta_app_install"), 1);
    EXPECT_TRUE(IsScreenPng(run.folder + "/filled.png"));
    EXPECT_TRUE(IsScreenPng(run.folder + "/main.png"));
}

TEST(StartUpAsAPlayer, AMalformedNumberIsRefusedAndNothingIsSent) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    auto& device = box.Player("typo");
    // The last digit is wrong (the check character of this number is "X"); the alert is confirmed away.
    GameRun run = device.Play(server,
                              FillForm("110105194912310021") + "wait 0.5\nscreenshot refused.png\ntap " + kAlertConfirm +
                                  "\nwait 0.5\nscreenshot after.png\nquit\n",
                              30);
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    EXPECT_TRUE(run.Logged("Alert 认证失败: 身份证号码无效")) << run.Describe();
    EXPECT_TRUE(run.Logged("Close AlertUI")) << "the alert's confirm closes it";
    EXPECT_FALSE(run.Logged("Close CertificateUI")) << "the form stays for another try";
    EXPECT_EQ(server.Count("Certificate"), 0) << server.Log();
    EXPECT_FALSE(run.Logged("UnloadLoadingUI"));
    EXPECT_FALSE(device.HasPreference("certificated"));
    EXPECT_TRUE(IsScreenPng(run.folder + "/refused.png"));

    // An empty name is refused before the number is looked at.
    GameRun noName = device.Play(server,
                                 std::string("wait 1\ntap ") + kIdField + "\ntype " + kGoodId + "\ntap " + kSubmit +
                                     "\nwait 0.5\nquit\n",
                                 30);
    ASSERT_EQ(noName.exitCode, 0) << noName.Describe();
    EXPECT_TRUE(noName.Logged("Alert 认证失败: 无效姓名")) << noName.Describe();
    EXPECT_EQ(server.Count("Certificate"), 0);
}

// A quick first start (the form filled at once) and the starts after it: the install is reported on
// the first start only, the app start on every one, and a returning player never sees the form.
TEST(StartUpAsAPlayer, AReturningPlayerSkipsTheFormAndTheInstallIsReportedOnce) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    auto& device = box.Player("returning");
    GameRun first = device.Play(server, FillForm(kGoodId, "0.05") + "wait 1\nquit\n", 30);
    ASSERT_EQ(first.exitCode, 0) << first.Describe();
    ASSERT_TRUE(first.Logged("UnloadLoadingUI")) << first.Describe();
    EXPECT_LT(LoadingDuration(first), 0.5) << "this start is meant to beat the analytics routine's wait";
    EXPECT_EQ(first.CountLogged("analytics: ta_app_install"), 1) << first.Describe();
    EXPECT_EQ(first.CountLogged("analytics: ta_app_start"), 1);

    for (int again = 0; again < 2; ++again) {
        SCOPED_TRACE("start " + std::to_string(again + 2));
        GameRun later = device.Play(server, "", 2);
        ASSERT_EQ(later.exitCode, 0) << later.Describe();
        EXPECT_FALSE(later.Logged("Show CertificateUI")) << later.Describe();
        EXPECT_TRUE(later.Logged("UnloadLoadingUI")) << later.Describe();
        EXPECT_LT(LoadingDuration(later), 0.5);
        EXPECT_EQ(later.CountLogged("analytics: ta_app_install"), 0) << later.Describe();
        EXPECT_EQ(later.CountLogged("analytics: ta_app_start"), 1) << later.Describe();
    }
    EXPECT_EQ(server.Count("PUT /Pimsel_Ondral Login -> 200"), 3);
    EXPECT_EQ(server.Count("PUT /Pimsel_Ondral Certificate -> 200"), 1);
}

TEST(StartUpAsAPlayer, ABadScriptIsRefusedAtStartWithItsLine) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    GameRun run = box.Player("bad").Play(server, "wait 1\ntap 360\n", 5);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.log.find("line 2: tap needs a point (x y)"), std::string::npos) << run.Describe();
    EXPECT_EQ(server.Count("Login"), 0) << "nothing starts";

    // A script the run ends before is a failed run that names the step it stopped at.
    GameRun cut = box.Player("cut").Play(server, "wait 10\ntap 1 1\n", 1);
    EXPECT_EQ(cut.exitCode, 1);
    EXPECT_NE(cut.log.find("the run ended before the input script finished (next: line 2"), std::string::npos)
        << cut.Describe();
}

}  // namespace
