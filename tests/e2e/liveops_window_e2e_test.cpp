// The live-ops features played in a real window with real X input. A returning player at store
// level 3 scratches a card by dragging the mouse over it and collects every cell, then opens the
// evaluation screen's private-message tab, swaps a purple task for gold and receives a finished one
// after reading its story, and claims the daily box its points fill; the save the next start reads
// holds the shovel spent, the card closed again, the swap, the claim and the box. A new
// player raises the store to level 2: a visitor walks into the hall, the question over its head opens
// the quiz, and the right answer pays through the reward popup. Screenshots are kept in the build
// folder (liveops_window/).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/game_process.h"
#include "support/scene_points.h"
#include "support/window_play.h"
#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
#include "game/data/player_data.h"
#include "game/liveops/evaluate_manager.h"
#include "game/liveops/purple_task_manager.h"
#include "game/liveops/scratch_manager.h"
#include "game/liveops/ui/daily_task_ui.h"
#include "game/managers/item_manager.h"
#include "support/restaurant_day.h"
#endif

namespace {

using kitchen_test::Sandbox;
using Point = kitchen_test::CanvasPoint;

// The middle of the card, the main screen's 刮刮乐 button, the card's start and collect button (one
// place) and the card's close.
[[maybe_unused]] constexpr Point kCardMiddle{360, 500}, kScratchButton{65, 436}, kScratchStart{360, 910}, kScratchClose{647, 77};
// The evaluation button, its private-message tab, the first row's receive, the second row's swap,
// the swap popup's gold price, the story dialogue's continue, the daily box of 20 points and the
// reward screen's 收下.
[[maybe_unused]] constexpr Point kEvaluate{653, 751}, kTaskTab{590, 158}, kFirstReceive{600, 472}, kSecondSwap{600, 748}, kSwapGold{460, 640},
    kDialogContinue{360, 1192}, kFirstBox{360, 330}, kTakeReward{360, 872};
// The hall's lock sign is found from the map; the store chip, the upgrade, the level-up popup's
// close, the store screen's back and the level's guide note; the quiz's continue, answer A and
// the reward popup's collect.
[[maybe_unused]] constexpr Point kStoreChip{113, 80}, kUpgrade{360, 1160}, kLevelUpClose{360, 980}, kStoreBack{80, 52}, kNote{360, 640},
    kQuizContinue{360, 1182}, kAnswerA{360, 1102}, kRewardCollect{210, 782};

// The closed card's mask: a dark grey.
[[maybe_unused]] bool IsMask(const int* c) {
    const int hi = std::max({c[0], c[1], c[2]}), lo = std::min({c[0], c[1], c[2]});
    return hi < 150 && lo > 70 && hi - lo < 20;
}
// The silver cover of the card: grey, blue a little above red.
[[maybe_unused]] bool IsCover(const int* c) {
    return c[0] >= 170 && c[0] <= 200 && c[2] >= c[0] + 5 && c[2] - c[0] <= 16 && c[1] >= c[0] - 2 && c[1] <= c[0] + 2;
}

#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
// The purple tasks as the preparation drew them.
struct DrawnTasks {
    std::string first, second;
};

// At level 3 with two shovels, the day's purple tasks drawn and the first of them finished (its
// tutorial seen), gold for a swap.
bool PrepareLevelThree(const std::string& device, const std::string& server, DrawnTasks& drawn, std::string& why) {
    using namespace Tolmek_HotFix;
    kitchen_test::RestaurantDay day({device, server}, 7);
    if (!day.Open(why)) return false;
    PlayerData::instance().SetSceneLevel(3);
    PlayerData::data().sensitiveData->evaluateTaskGuide = true;
    ItemManager::instance()->AddScratchShovel(eOtherSource::AD, 2);
    ItemManager::instance()->AddGold(eGoldSource::Business, 100000);
    PurpleTaskManager::instance()->ResetDailyTask();
    EvaluateData* d = EvaluateManager::evaluateData();
    if (!d || d->dailyTaskData.size() != 4) {
        why = "no purple tasks were drawn";
        return false;
    }
    TaskItemData& t = d->dailyTaskData[0];
    t.progress = DailyTaskItem::Target(t.type, Configs::Get_PurpleTask(t.taskID)->num);
    drawn = {t.taskID, d->dailyTaskData[1].taskID};
    d->Save();
    day.Frames(60);
    PlayerData::SaveNow();
    day.Frames(10);
    return true;
}
#endif

TEST(LiveOpsInAWindow, ACardIsScratchedByMouseAndPurpleTasksAreSwappedAndReceived) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "this build has no window backend";
#elif defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "too slow for the sanitizer build";
#else
    Sandbox box;
    kitchen_test::WindowStart start(box, "returning", "liveops_window");
    if (!start.CanRun()) GTEST_SKIP() << start.display().error();
    std::string error;
    DrawnTasks drawn;
    ASSERT_TRUE(PrepareLevelThree(box.Player("returning").userData(), box.path() + "/server/data", drawn, error)) << error;
    // The same day as the preparation: the day's tasks and card stand.
    ASSERT_TRUE(box.StartServer({"--fixed-time", std::to_string(kitchen_test::RestaurantDay::kServerTimeMs)}).ok());
    ASSERT_TRUE(start.Start(error)) << error;
    kitchen_test::VirtualDisplay& display = start.display();
    kitchen_test::WindowPlay& play = start.play();
    ASSERT_TRUE(start.MainScreen(error)) << error;
    play.Pause(3);
    play.Shoot("1_main");

    // 1. The scratch card: a shovel pays the start, mouse drags rub the cover off row by row until
    // the collect button shows, and the collect grants every cell.
    ASSERT_TRUE(play.TapUntilLogged(kScratchButton, "Show ScratchUI")) << play.Failed("刮刮乐 opened nothing");
    play.Pause(1.5);
    play.Shoot("2_card_closed");
    ASSERT_TRUE(display.WaitForScreen(play.At(kCardMiddle, IsMask), 5)) << play.Failed("the card is not closed");
    ASSERT_TRUE(play.TapUntil(kScratchStart, play.At(kCardMiddle, IsCover))) << play.Failed("the start showed no cover");
    play.Pause(0.5);
    play.Shoot("3_card_started");
    for (int y = 262; y <= 812; y += 110) {
        ASSERT_TRUE(display.Drag(64, static_cast<float>(y), 656, static_cast<float>(y), 14)) << display.error();
        play.Pause(0.3);
    }
    play.Pause(0.5);
    play.Shoot("4_card_scratched");
    EXPECT_FALSE(play.At(kCardMiddle, IsCover)(display.Capture())) << play.Failed("the drags left the cover");
    ASSERT_TRUE(play.TapUntilLogged(kScratchStart, "刮刮乐领取")) << play.Failed("the scratched card could not be collected");
    play.Pause(1.5);
    play.Shoot("5_card_collected");
    ASSERT_TRUE(display.Tap(kTakeReward.x, kTakeReward.y)) << display.error();
    play.Pause(1.5);
    play.Shoot("6_next_card");
    EXPECT_TRUE(display.WaitForScreen(play.At(kCardMiddle, IsMask), 5)) << play.Failed("the next card is not closed");
    ASSERT_TRUE(display.Tap(kScratchClose.x, kScratchClose.y)) << display.error();
    play.Pause(1.5);

    // 2. The purple tasks: the second row swapped for gold, the finished first row read and received.
    ASSERT_TRUE(play.TapUntilLogged(kEvaluate, "Show EvaluateUI")) << play.Failed("the evaluation button opened nothing");
    play.Pause(1.5);
    ASSERT_TRUE(display.Tap(kTaskTab.x, kTaskTab.y)) << display.error();
    play.Pause(1.5);
    play.Shoot("7_tasks");
    ASSERT_TRUE(play.TapUntilLogged(kSecondSwap, "Show RefreshConfirmUI")) << play.Failed("the swap button opened nothing");
    play.Pause(1);
    play.Shoot("8_swap_prices");
    ASSERT_TRUE(play.TapUntilLogged(kSwapGold, "私信任务更换 ")) << play.Failed("the gold swap did not swap");
    play.Pause(1.5);
    play.Shoot("9_swapped");
    ASSERT_TRUE(play.TapUntilLogged(kFirstReceive, "Show TaskDialogUI")) << play.Failed("the receive button opened no story");
    play.Pause(1);
    play.Shoot("10_story");
    bool received = false;
    for (int i = 0; i < 4 && !received; ++i) {
        play.Pause(2);
        ASSERT_TRUE(display.Tap(kDialogContinue.x, kDialogContinue.y)) << display.error();
        received = play.Logged("私信任务领取 ", 1);
    }
    ASSERT_TRUE(received) << play.Failed("the story's end gave no reward");
    play.Pause(1.5);
    play.Shoot("11_task_reward");
    ASSERT_TRUE(display.Tap(kTakeReward.x, kTakeReward.y)) << display.error();
    play.Pause(1.5);
    play.Shoot("12_task_received");
    // Its 20 purple points fill the first daily box, which is claimed with a tap.
    ASSERT_TRUE(display.Tap(kFirstBox.x, kFirstBox.y)) << display.error();
    play.Pause(1.5);
    play.Shoot("13_box_reward");
    ASSERT_TRUE(display.Tap(kTakeReward.x, kTakeReward.y)) << display.error();
    play.Pause(1.5);
    play.Shoot("14_box_claimed");

    EXPECT_EQ(start.game().Stop(10), 0) << play.Failed("the game did not end cleanly when asked to");
    EXPECT_EQ(play.Log().find("[Error] 【"), std::string::npos) << play.Failed("an error was logged");
    EXPECT_EQ(play.Log().find("[Exception]"), std::string::npos) << play.Failed("an exception was logged");

    // The save as the next start reads it: one shovel spent, the card covered again, the second task
    // swapped for gold, the first received and the first box claimed.
    using namespace Tolmek_HotFix;
    kitchen_test::RestaurantDay day({box.Player("returning").userData(), box.path() + "/server/data"}, 7);
    ASSERT_TRUE(day.Open(error)) << error;
    EXPECT_EQ(PlayerData::data().GetScratchShovel(), 1);
    EXPECT_FALSE(ScratchManager::scratchData()->isStarted);
    EvaluateData* d = EvaluateManager::evaluateData();
    ASSERT_EQ(d->dailyTaskData.size(), 4u);
    EXPECT_EQ(d->dailyTaskData[0].taskID, drawn.first);
    EXPECT_TRUE(d->dailyTaskData[0].isReceive);
    EXPECT_NE(d->dailyTaskData[1].taskID, drawn.second);
    EXPECT_EQ(d->goldRefreshTime.Get(), 1);
    EXPECT_TRUE(d->dailyBoxReceive["G028"]);
    EXPECT_FALSE(d->dailyBoxReceive["G029"]);
#endif
}

TEST(LiveOpsInAWindow, AVisitorOfLevelTwoAsksItsQuizInTheHallAndTheRightAnswerPays) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "this build has no window backend";
#elif defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "too slow for the sanitizer build";
#else
    Sandbox box;
    kitchen_test::WindowStart start(box, "quizzed", "liveops_window");
    if (!start.CanRun()) GTEST_SKIP() << start.display().error();
    std::string error;
    ASSERT_TRUE(start.Start(error)) << error;
    kitchen_test::VirtualDisplay& display = start.display();
    kitchen_test::WindowPlay& play = start.play();
    ASSERT_TRUE(start.PassRealNameForm(error)) << error;
    ASSERT_TRUE(start.MainScreen(error)) << error;
    play.Pause(2);

    // The hall opened from its sign, the store raised to level 2 and its screens closed.
    const Point sign = kitchen_test::SceneCamera::Default().Canvas(kitchen_test::HallSign());
    ASSERT_TRUE(display.Tap(sign.x, sign.y)) << display.error();
    play.Pause(2);
    ASSERT_TRUE(play.TapUntilLogged(kStoreChip, "Show StoreUI")) << play.Failed("the store screen did not open");
    play.Pause(1.5);
    ASSERT_TRUE(play.TapUntilLogged(kUpgrade, "店铺升至2级")) << play.Failed("the store did not upgrade");
    play.Pause(1.5);
    for (Point p : {kLevelUpClose, kStoreBack, kNote}) {
        ASSERT_TRUE(display.Tap(p.x, p.y)) << display.error();
        play.Pause(1);
    }

    // The visitor walks in and waits with its question; a tap on it opens the quiz.
    ASSERT_TRUE(play.Logged("随机问答访客到达: ", 30)) << play.Failed("no visitor came");
    play.Pause(1);
    play.Shoot("q1_visitor");
    const Point question = kitchen_test::OnTheHall().Canvas(kitchen_test::QuizQuestion());
    ASSERT_TRUE(play.TapUntilLogged(question, "Show EventQAUI")) << play.Failed("the question opened no quiz");
    play.Pause(1);
    play.Shoot("q2_quiz");
    play.Pause(2);
    ASSERT_TRUE(display.Tap(kQuizContinue.x, kQuizContinue.y)) << display.error();
    play.Pause(3);
    play.Shoot("q3_answers");
    ASSERT_TRUE(display.Tap(kAnswerA.x, kAnswerA.y)) << display.error();
    bool offered = false;
    for (int i = 0; i < 4 && !offered; ++i) {
        play.Pause(2);
        ASSERT_TRUE(display.Tap(kQuizContinue.x, kQuizContinue.y)) << display.error();
        offered = play.Logged("Show EventRewardUI", 1.5);
    }
    ASSERT_TRUE(offered) << play.Failed("the right answer offered no reward");
    play.Pause(1);
    play.Shoot("q4_reward");
    // 500 gold times the level's cashBonus 1.5.
    ASSERT_TRUE(play.TapUntilLogged(kRewardCollect, "随机问答奖励 1001:750")) << play.Failed("the reward was not paid");
    play.Pause(1.5);
    play.Shoot("q5_paid");
    ASSERT_TRUE(display.Tap(kTakeReward.x, kTakeReward.y)) << display.error();
    EXPECT_TRUE(play.Logged("随机问答结束: ", 5)) << play.Failed("the visitor did not say goodbye");
    play.Pause(1);
    play.Shoot("q6_goodbye");

    EXPECT_EQ(start.game().Stop(10), 0) << play.Failed("the game did not end cleanly when asked to");
    EXPECT_EQ(play.Log().find("[Error] 【"), std::string::npos) << play.Failed("an error was logged");
    EXPECT_EQ(play.Log().find("[Exception]"), std::string::npos) << play.Failed("an exception was logged");
#endif
}

}  // namespace
