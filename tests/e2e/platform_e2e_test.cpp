// A player on the screens demo's platform page: signs in with the stand-in app, skips one rewarded
// video and watches the next to the end, cancels one payment and pays the next, against the payment
// server the demo starts.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>

#include "support/game_process.h"

namespace {

using kitchen_test::GameRun;
using kitchen_test::Sandbox;

TEST(PlatformPage, APlayerSignsInWatchesVideosAndBuysThroughThePaymentServer) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "the screens demo needs the window backend";
#else
    Sandbox box;
    const char* script =
        "wait 0.5\n"
        "tap 140 1075\n"  // 微信登录
        "wait 0.5\n"
        "tap 500 765\n"   // 允许
        "wait 1\n"
        "tap 360 1075\n"  // 看激励视频
        "wait 1\n"
        "tap 610 80\n"    // 跳过: closed early
        "wait 3.5\n"      // the next video loads 3 s after a close
        "tap 360 1075\n"
        "wait 4.5\n"      // a 4 s video, watched to the end
        "tap 610 80\n"    // 关闭
        "wait 0.5\n"
        "tap 580 1075\n"  // 购买60钻石
        "wait 1\n"
        "tap 220 765\n"   // 取消
        "wait 0.5\n"
        "tap 580 1075\n"
        "wait 1\n"
        "tap 500 765\n"   // 支付
        "wait 1\n"
        "screenshot end.png\n"
        "quit\n";
    kitchen_test::WriteFile(box.path() + "/play.txt", script);
    GameRun run = kitchen_test::RunProgram(
        {kitchen_test::ScreensExe(), "--headless", "--page", "platform", "--content", kitchen_test::ContentDir(),
         "--userdata", box.path() + "/userdata", "--video-seconds", "4", "--input", box.path() + "/play.txt"},
        box.path() + "/run");
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    EXPECT_TRUE(run.Logged("overlay WeChatSignIn")) << run.Describe();
    EXPECT_TRUE(run.Logged("platform panel: 已登录 o")) << run.Describe();
    EXPECT_TRUE(run.Logged("platform panel: 视频未看完，没有奖励")) << run.Describe();
    EXPECT_TRUE(run.Logged("platform panel: 视频看完，获得奖励")) << run.Describe();
    EXPECT_TRUE(run.Logged("platform panel: 购买失败(4) 用户取消支付")) << run.Describe();
    EXPECT_EQ(run.CountLogged("platform panel: 购买成功，钻石 60"), 1) << run.Describe();
#endif
}

// The open id of a player who signed in reaches the function server with the game's next start,
// so the desktop's saves belong to that player as on a phone.
TEST(PlatformPage, ASignedInDesktopPlayerStartsTheGameWithTheirOpenId) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "the screens demo needs the window backend";
#else
    Sandbox box;
    kitchen_test::Server& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    kitchen_test::Device& device = box.Player("signed-in");
    kitchen_test::WriteFile(box.path() + "/signin.txt", "wait 0.5\ntap 140 1075\nwait 0.5\ntap 500 765\nwait 1\nquit\n");
    GameRun signIn = kitchen_test::RunProgram(
        {kitchen_test::ScreensExe(), "--headless", "--page", "platform", "--content", kitchen_test::ContentDir(),
         "--userdata", device.userData(), "--server", server.Url(), "--input", box.path() + "/signin.txt"},
        box.path() + "/signin");
    ASSERT_EQ(signIn.exitCode, 0) << signIn.Describe();
    size_t at = signIn.log.find("platform panel: 已登录 ");
    ASSERT_NE(at, std::string::npos) << signIn.Describe();
    std::string shownId = signIn.log.substr(at + std::string("platform panel: 已登录 ").size(), 12);

    GameRun game = device.Play(server, "", 5);
    ASSERT_EQ(server.Count("PUT /Pimsel_Ondral Login -> 200"), 1) << game.Describe();
    // The function server's player and the payment server's account share the open id.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((box.path() + "/server/data/server.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT COUNT(*) FROM players p JOIN pay_accounts a ON a.open_id = p.open_id"
                                 " WHERE substr(p.open_id, 1, 12) = ?",
                                 -1, &st, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(st, 1, shownId.c_str(), -1, SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 1) << shownId;
    sqlite3_finalize(st);
    sqlite3_close(db);
#endif
}

}  // namespace
