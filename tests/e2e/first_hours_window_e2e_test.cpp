// A new player's first session in a real window, from the device's first start: the consent dialog,
// the real-name form, the merge board played with the mouse (two pieces made and merged by a drag),
// a diamond pack bought in the shop through the stand-in WeChat sign-in and pay sheet against the
// local payment server, the first task's reward received; then the window is closed. The next start
// keeps all of it: the received task, the one payment (not delivered again). Screenshots of each step
// are kept in the build folder (first_hours/).
#include <gtest/gtest.h>

#include <string>

#include "support/game_process.h"
#include "support/window_play.h"

namespace {

using kitchen_test::Sandbox;
using kitchen_test::VirtualDisplay;
using Point = kitchen_test::CanvasPoint;

constexpr Point kAgree{500, 855};  // the consent dialog's 同意
// The merge board: the main screen's button, the role that makes pieces, the help's close, the back.
constexpr Point kMergeButton{79, 1213}, kRole{360, 233}, kExplainClose{360, 860}, kBoardBack{80, 40};
// Slot i's centre: 7 slots a row, 148 canvas units (2/3 of a point each) apart.
[[maybe_unused]] Point Slot(int i) {
    return {static_cast<float>((26 + (i % 7) * 148 + 70) * 2 / 3), static_cast<float>((560 + (i / 7) * 148 + 70) * 2 / 3)};
}
// The sheets' right-hand button; the diamond counter's plus, the
// 60-diamond pack it scrolls to, the reward screen's 收下 and the shop's close.
constexpr Point kSheetOk{500, 765}, kDiamondPlus{551, 45}, kPack60{140, 676},
    kTakeReward{360, 872}, kShopClose{653, 55};
// The main screen's task row, the task screen's first receive button and its close.
constexpr Point kTaskRow{227, 1077}, kFirstReceive{613, 803}, kTaskClose{646, 570};

TEST(FirstHoursInAWindow, ANewPlayerAgreesMergesBuysDiamondsTakesATaskRewardAndKeepsItAll) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "this build has no window backend";
#elif defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "too slow for the sanitizer build; the headless runs cover the same code";
#else
    Sandbox box;
    ASSERT_TRUE(box.Player("window").DeletePreference(kitchen_test::Device::kConsentKey));  // a device never started
    kitchen_test::WindowStart start(box, "window", "first_hours");
    if (!start.CanRun()) GTEST_SKIP() << start.display().error();
    std::string error;
    ASSERT_TRUE(start.Start(error)) << error;
    VirtualDisplay& display = start.display();
    kitchen_test::WindowPlay& play = start.play();

    // 1. The consent dialog, then the real-name form.
    ASSERT_TRUE(play.Logged("overlay PrivacyDialog", 90)) << play.Failed("the consent dialog did not show");
    ASSERT_TRUE(display.FindWindow("Kitchen", 60)) << play.Failed("no game window: " + display.error());
    play.Pause(1);
    play.Shoot("1_consent");
    ASSERT_TRUE(play.TapUntilLogged(kAgree, "privacy: agreed")) << play.Failed("同意 was not taken");
    ASSERT_TRUE(start.PassRealNameForm(error)) << error;
    ASSERT_TRUE(start.MainScreen(error)) << error;
    play.Pause(2);
    play.Shoot("3_main_screen");

    // 2. The merge board: the role makes two pieces (at most one a second while the board is new),
    // one is dragged onto the other, and the first merge opens the help.
    ASSERT_TRUE(play.TapUntilLogged(kMergeButton, "Show MergeUI")) << play.Failed("the merge button opened nothing");
    play.Pause(1.5);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(display.Tap(kRole.x, kRole.y)) << display.error();
        play.Pause(1.5);
    }
    play.Shoot("4_board_produced");
    bool merged = false;
    for (int tries = 0; tries < 3 && !merged; ++tries) {
        ASSERT_TRUE(display.Drag(Slot(2).x, Slot(2).y, Slot(1).x, Slot(1).y)) << display.error();
        merged = play.Logged("Show MergeExplainUI", 4);
    }
    ASSERT_TRUE(merged) << play.Failed("the drag merged nothing");
    play.Pause(1);
    play.Shoot("5_merged");
    ASSERT_TRUE(display.Tap(kExplainClose.x, kExplainClose.y)) << display.error();
    play.Pause(1);
    // Screens close without a log line: the next step's screen shows whether they did.
    ASSERT_TRUE(display.Tap(kBoardBack.x, kBoardBack.y)) << display.error();
    play.Pause(1.5);

    // 3. Diamonds: signed in on the platform panel, the pack bought from the diamond counter's plus.
    ASSERT_TRUE(start.SignInOnThePanel(error)) << error;
    ASSERT_TRUE(play.TapUntilLogged(kDiamondPlus, "Show ShopUI")) << play.Failed("the diamond plus opened no shop");
    play.Pause(2);
    play.Shoot("6_shop_diamonds");
    ASSERT_TRUE(play.TapUntilLogged(kPack60, "overlay WeChatPay", 3, 4)) << play.Failed("the pack offered no pay sheet");
    play.Pause(1.5);
    ASSERT_TRUE(play.TapUntilLogged(kSheetOk, "Show RewardUI", 3, 6)) << play.Failed("the paid pack was not granted");
    play.Pause(2);
    play.Shoot("7_pack_granted");
    ASSERT_TRUE(display.Tap(kTakeReward.x, kTakeReward.y)) << display.error();
    play.Pause(1.5);
    ASSERT_TRUE(display.Tap(kShopClose.x, kShopClose.y)) << display.error();
    play.Pause(1.5);

    // 4. The first task's reward.
    ASSERT_TRUE(play.TapUntilLogged(kTaskRow, "Show TaskUI")) << play.Failed("the task row opened nothing");
    play.Pause(1.5);
    play.Shoot("8_tasks");
    ASSERT_TRUE(play.TapUntilLogged(kFirstReceive, "Show RewardUI")) << play.Failed("the first task's reward was not given");
    play.Pause(2);
    ASSERT_TRUE(display.Tap(kTakeReward.x, kTakeReward.y)) << display.error();
    play.Pause(1.5);
    play.Shoot("9_task_received");
    ASSERT_TRUE(display.Tap(kTaskClose.x, kTaskClose.y)) << display.error();
    play.Pause(1.5);
    play.Shoot("10_main_again");

    // The window closes; the game ends cleanly and logged no fault.
    EXPECT_EQ(start.game().Stop(10), 0) << play.Failed("the game did not end cleanly when asked to");
    EXPECT_EQ(play.Log().find("[Error] 【"), std::string::npos) << play.Failed("an error was logged");
    EXPECT_EQ(play.Log().find("[Exception]"), std::string::npos) << play.Failed("an exception was logged");

    // The next start keeps it: the task received, the pack delivered once.
    kitchen_test::GameRun later = box.Player("window").Play(box.StartServer(), "wait 3\nscreenshot again.png\nquit\n", 6, {"--log"});
    ASSERT_EQ(later.exitCode, 0) << later.Describe();
    EXPECT_TRUE(later.Logged("已领取 1 个")) << later.Describe();
    EXPECT_FALSE(later.Logged("发奖励_productId=")) << "the pack is not delivered again: " << later.Describe();
    EXPECT_FALSE(later.Logged("overlay PrivacyDialog")) << "the consent is kept";
#endif
}

}  // namespace
