// Both passes played in a real window with X clicks and keys, on a day of the season (the local
// server's clock held there). The save is written by the game itself, in this process, before the
// built game starts on it: the common pass 60 experience into level 1, the merge board past its
// tutorial. In the window the player fills the board (the day's task "produce 10 times"), opens
// 通行证 from the main screen, claims that task on the task tab (level 2), takes level 2's free
// reward, signs in and buys the premium pass on the pay sheet against the local payment server,
// takes level 2's premium reward, and opens 华服通行证. The next start delivers nothing again and
// keeps the claims. Screenshots of each step are kept in the build folder (game_pass_window/).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/game_process.h"
#include "support/window_play.h"
#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
#include "game/data/player_data.h"
#include "game/managers/item_manager.h"
#include "game/merge/merge_manager.h"
#include "game/pass/game_pass.h"
#include "support/restaurant_day.h"
#endif

namespace {

using kitchen_test::Sandbox;
using Point = kitchen_test::CanvasPoint;

// 2027-01-15 10:00 in the game's zone: inside the spring passes' season, far from a day change.
constexpr int64_t kSeasonDayMs = 1799978400000;
constexpr const char* kCommon = "1003";
constexpr int32_t kSavedExp = 60;  // the merge task's 40 makes the 100 that leave level 1

// The main screen's merge button, its pass buttons and the board's role and back button.
constexpr Point kMergeButton{79, 1213}, kCommonPass{67, 516}, kSkinPass{67, 595}, kRole{360, 233}, kBoardBack{80, 40};
// The pass screen: its tabs, the second task row's claim, level 2's free and premium claims once
// the column has scrolled to level 2, the unlock button and the close button.
constexpr Point kRewardTab{110, 287}, kTaskTab{277, 287}, kSecondTaskFetch{623, 541}, kLevel2Free{147, 528},
    kLevel2Premium{473, 528}, kUnlock{600, 173}, kClose{642, 80};
// The sheets' right-hand button and the reward screen's 收下.
constexpr Point kSheetOk{500, 765}, kTakeReward{360, 872};

#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
bool PreparePassPlayer(const std::string& device, const std::string& server, std::string& why) {
    using namespace Tolmek_HotFix;
    {
        kitchen_test::RestaurantDay day({device, server}, 7);
        day.serverTimeMs = kSeasonDayMs;
        if (!day.Open(why)) return false;
        GamePass* pass = GamePassContainer::Live().Find(kCommon);
        if (!pass) {
            why = "the load made no common pass on a season day";
            return false;
        }
        pass->AddExp(kSavedExp);
        MergeManager::instance()->SetMergeGuide();
        ItemManager::instance()->AddStrength(eStrengthSource::None, 30);
        day.Frames(60);
        PlayerData::SaveNow();
        day.Frames(10);
        if (pass->level != 1 || pass->exp != kSavedExp) {
            why = "the pass is at level " + std::to_string(pass->level) + " with " + std::to_string(pass->exp);
            return false;
        }
    }
    return true;
}
#endif

TEST(GamePassInAWindow, APlayerClaimsATaskAndAFreeRewardBuysThePremiumPassAndOpensTheClothesPass) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "this build has no window backend";
#elif defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "too slow for the sanitizer build; the scripted pass run covers the same code";
#else
    Sandbox box;
    kitchen_test::WindowStart start(box, "pass", "game_pass_window");
    if (!start.CanRun()) GTEST_SKIP() << start.display().error();
    std::string error;
    // The server of the window run keeps the season day too (started here, so the start reuses it).
    auto prepare = [&box](const std::string& device, const std::string& server, std::string& why) {
        if (!PreparePassPlayer(device, server, why)) return false;
        box.StartServer({"--fixed-time", std::to_string(kSeasonDayMs)});
        return true;
    };
    ASSERT_TRUE(start.Start(error, prepare)) << error;
    kitchen_test::VirtualDisplay& display = start.display();
    kitchen_test::WindowPlay& play = start.play();
    ASSERT_TRUE(start.MainScreen(error)) << error;
    play.Pause(3);
    play.Shoot("1_main");

    // 1. Signed in on the platform panel, for the purchase later.
    ASSERT_TRUE(start.SignInOnThePanel(error)) << error;

    // 2. The day's pass task played: ten pieces made on the merge board.
    ASSERT_TRUE(play.TapUntilLogged(kMergeButton, "Show MergeUI")) << play.Failed("the merge button opened nothing");
    play.Pause(1.5);
    for (int i = 0; i < 14; ++i) {  // a few more than the ten, should a click be lost
        ASSERT_TRUE(display.Tap(kRole.x, kRole.y)) << display.error();
        play.Pause(0.8);
    }
    play.Pause(1);
    play.Shoot("2_board");
    ASSERT_TRUE(display.Tap(kBoardBack.x, kBoardBack.y)) << display.error();
    play.Pause(1.5);

    // 3. 通行证 from the main screen: level 1 at 60 of 100; the task tab shows the task done.
    ASSERT_TRUE(play.TapUntilLogged(kCommonPass, "Show GamePassUI")) << play.Failed("通行证 opened nothing");
    play.Pause(1.5);
    play.Shoot("3_pass_rewards");
    ASSERT_TRUE(display.Tap(kTaskTab.x, kTaskTab.y)) << display.error();
    play.Pause(1);
    play.Shoot("4_pass_tasks");
    ASSERT_TRUE(play.TapUntilLogged(kSecondTaskFetch, "通行证任务领取 1003_02")) << play.Failed("the merge task was not claimed");
    play.Pause(0.3);
    play.Shoot("5_task_claimed");  // the level-up toast, the claimed task below the open ones
    play.Pause(1.2);

    // 4. Level 2's free reward.
    ASSERT_TRUE(display.Tap(kRewardTab.x, kRewardTab.y)) << display.error();
    play.Pause(1.5);
    play.Shoot("6_level_2");
    ASSERT_TRUE(play.TapUntilLogged(kLevel2Free, "通行证免费奖励领取 1003 2")) << play.Failed("level 2's free reward was not taken");
    ASSERT_TRUE(play.Logged("Show RewardUI", 5)) << play.Failed("no reward screen for the free reward");
    play.Pause(1.5);
    play.Shoot("7_free_reward");
    ASSERT_TRUE(display.Tap(kTakeReward.x, kTakeReward.y)) << display.error();
    play.Pause(1.5);

    // 5. The premium pass: locked (the cell has no claim button yet), bought on the pay sheet, then
    // level 2's premium reward.
    ASSERT_TRUE(display.Tap(kLevel2Premium.x, kLevel2Premium.y)) << display.error();
    play.Pause(0.5);
    play.Shoot("8_premium_locked");
    EXPECT_EQ(play.Log().find("通行证高级奖励领取"), std::string::npos) << play.Failed("a locked premium reward was taken");
    ASSERT_TRUE(play.TapUntilLogged(kUnlock, "overlay WeChatPay", 3, 4)) << play.Failed("the unlock offered no pay sheet");
    play.Pause(1.5);
    play.Shoot("9_pay_sheet");
    ASSERT_TRUE(play.TapUntilLogged(kSheetOk, "高级通行证已购买 1003", 3, 6)) << play.Failed("the premium pass was not granted");
    play.Pause(2);
    play.Shoot("10_bought");
    ASSERT_TRUE(play.TapUntilLogged(kLevel2Premium, "通行证高级奖励领取 1003 2")) << play.Failed("level 2's premium reward was not taken");
    play.Pause(1.5);
    play.Shoot("11_premium_reward");
    ASSERT_TRUE(display.Tap(kTakeReward.x, kTakeReward.y)) << display.error();
    play.Pause(1.5);
    play.Shoot("12_taken");

    // 6. 华服通行证.
    ASSERT_TRUE(display.Tap(kClose.x, kClose.y)) << display.error();
    play.Pause(1.5);
    ASSERT_TRUE(play.TapUntilLogged(kSkinPass, "Show GamePassSkinUI")) << play.Failed("华服通行证 opened nothing");
    play.Pause(1.5);
    play.Shoot("13_skin_pass");
    ASSERT_TRUE(display.Tap(kTaskTab.x, kTaskTab.y)) << display.error();
    play.Pause(1);
    play.Shoot("14_skin_tasks");

    EXPECT_EQ(start.game().Stop(10), 0) << play.Failed("the game did not end cleanly when asked to");
    EXPECT_EQ(play.Log().find("[Error] 【"), std::string::npos) << play.Failed("an error was logged");
    EXPECT_EQ(play.Log().find("[Exception]"), std::string::npos) << play.Failed("an exception was logged");
    EXPECT_EQ(kitchen_test::CountOf(play.Log(), "发奖励_productId= gamepass1003"), 1) << play.Failed("one delivery");

    // The next start delivers nothing again, and the claims are kept: a tap on level 2's premium
    // cell takes nothing.
    kitchen_test::GameRun later = box.Player("pass").Play(
        box.StartServer(), "wait 5\ntap 67 516\nwait 1.5\ntap 473 528\nwait 1\nscreenshot again.png\nquit\n", 20, {"--log"});
    ASSERT_EQ(later.exitCode, 0) << later.Describe();
    EXPECT_TRUE(later.Logged("Show GamePassUI")) << later.Describe();
    EXPECT_FALSE(later.Logged("发奖励_productId=")) << later.Describe();
    EXPECT_FALSE(later.Logged("通行证高级奖励领取")) << later.Describe();
#endif
}

}  // namespace
