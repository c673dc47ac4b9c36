// The daily reset: its fixed order, a failing step that does not stop the others, and the effects of
// the steps whose features are in the game.
#include "items_test_support.h"

#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/managers/day_span_manager.h"
#include "game/managers/real_date_manager.h"
#include "game/merge/merge_manager.h"

namespace {

using namespace Tolmek_HotFix;
using items_test::ItemsTest;

// The names are compared literally with the strings passed to beforeStep, so the "Refesh"
// spellings belong to the match. Two tests compare a whole run with this list of 20 entries, and a
// step that is added, dropped, renamed or moved must change here too.
const std::vector<std::string> kOrder = {
    "RefreshMergeADTime",     "RefreshMonthlyCard",  "RefreshAdFree",         "RefreshShopAD",
    "RefreshOfflineAD",       "RefreshSevenSign",    "RefreshEventTime",      "RefreshBulletin",
    "RefeshShopRefreshTime",  "RefeshScratchRefreshAD", "RefeshActivityData", "RefeshLoginTask",
    "RefeshShopSignGift",     "RefreshEvaluateTaskData", "RefreshDeskTop",    "RefreshGameClub",
    "RefreshFloor2Data",      "RefreshDecMergeData", "RefreshGarden",         "RefreshDailyBless",
};

class DaySpanTest : public ItemsTest {
protected:
    void TearDown() override {
        // The hook is static and the tests give it lambdas that capture their local vectors by
        // reference. Left set, it would write into a destroyed vector on the next reset.
        DaySpanManager::beforeStep = nullptr;
        ItemsTest::TearDown();
    }
};

TEST_F(DaySpanTest, TheStepsRunInTheirOrderAsADayListener) {
    std::vector<std::string> ran;
    DaySpanManager::beforeStep = [&](const std::string& s) { ran.push_back(s); };
    DaySpanManager::instance();
    // Other records of the save listen too (the blessing pool's daily counts).
    const size_t listeners = RealDateManager::instance()->ListenerCount();
    // Only a lower bound fits here, because the number of other listeners depends on which records
    // the save has loaded.
    EXPECT_GE(listeners, 1u);
    // Registering twice keeps one listener.
    RealDateManager::instance()->RegisterEvents_Day(
        RealDateManager::DayCallback::Bind(DaySpanManager::instance(), &DaySpanManager::RefreshData));
    // Bind makes a new callback object, so the list has to recognise an equal target and method.
    // The unchanged count also shows that the manager had already registered itself.
    EXPECT_EQ(RealDateManager::instance()->ListenerCount(), listeners);
    // Going through the date manager, not RefreshData directly, covers the registration as well. A
    // listener kept twice would record 40 names and fail the comparison with the 20 expected.
    RealDateManager::instance()->DispatchEvents_Day();
    EXPECT_EQ(ran, kOrder);
}

TEST_F(DaySpanTest, AFailingStepIsLoggedAndTheLaterStepsStillRun) {
    // Both start values are the opposite of what the reset leaves. Their steps are the 8th and the
    // 5th, both after the last failing step, the 4th, so a run cut short by a throw would leave
    // them unchanged.
    PlayerData::SetBool("Bulletin", false);
    doc().sensitiveData->offlineAD = 0;
    std::vector<std::string> ran;
    DaySpanManager::beforeStep = [&](const std::string& s) {
        // Recorded before the throw, so a failing step is still listed and the full order can be
        // compared.
        ran.push_back(s);
        if (s == "RefreshShopAD") throw std::runtime_error("shop record missing");
        if (s == "RefreshMonthlyCard") throw std::runtime_error("card");
    };
    DaySpanManager::instance()->RefreshData();
    EXPECT_EQ(ran, kOrder);
    // Most steps need only the general text with the step name in it, while the monthly card step
    // has a message of its own, so both forms are checked.
    EXPECT_TRUE(log->Contains("【DaySpanManager】:RefreshShopAD : shop record missing"));
    EXPECT_TRUE(log->Contains("跨天月卡数据更新失败：card"));
    EXPECT_EQ(doc().sensitiveData->offlineAD.Get(), 3);
    EXPECT_TRUE(PlayerData::GetBool("Bulletin"));
}

TEST_F(DaySpanTest, TheStepsInTheGameSetTheirDailyValues) {
    MergeManager::mergeData()->strengthADTime = 0;
    doc().sensitiveData->offlineAD = 0;
    doc().sensitiveData->miniPRewardToday = true;
    doc().sensitiveData->gameClubRewardToday = true;
    PlayerData::SetBool("Bulletin", false);
    PlayerData::SetBool("CheckEvaluateTask", true);
    items().AddItem(eOtherSource::DailyTask, "16001", 40);
    redDots.clear();

    DaySpanManager::instance()->RefreshData();
    // 5 and 3 are also the const1 values of G005 and G023 in the fixture's Global table.
    EXPECT_EQ(MergeManager::mergeData()->strengthADTime.Get(), 5);
    EXPECT_EQ(doc().sensitiveData->offlineAD.Get(), 3);
    EXPECT_FALSE(doc().sensitiveData->miniPRewardToday);
    EXPECT_FALSE(doc().sensitiveData->gameClubRewardToday);
    EXPECT_TRUE(PlayerData::GetBool("Bulletin"));
    EXPECT_FALSE(PlayerData::GetBool("CheckEvaluateTask"));
    EXPECT_EQ(Item("16001").count.Get(), 0);
    // The last report holds the latest change only, so this also shows that no later step reported
    // another item after the purple score was taken away.
    EXPECT_EQ(items().lastReport().change_reason, "DailyTaskReset");
    EXPECT_GE(SavesSinceSetUp(), 1);
}

// Step 14 asks the evaluations for their counters, their daily tasks (or, with their screen open,
// only a refresh of its panel) and their save; steps 15 and 16 ask the main screen for its buttons.
TEST_F(DaySpanTest, EvaluationAndMainScreenStepsCallTheirOwnersInOrder) {
    std::vector<std::string> calls;
    bool screenOpen = false;
    DaySpanManager::resetEvaluateCounters = [&] {
        EXPECT_GT(Item("16001").count.Get(), 0);  // counters first, then the purple score goes
        calls.push_back("counters");
    };
    DaySpanManager::resetDailyTask = [&] { calls.push_back("tasks"); };
    DaySpanManager::saveEvaluateData = [&] { calls.push_back("save"); };
    // The lambda reads screenOpen by reference, so the loop below can open the screen without
    // binding the hook again.
    DaySpanManager::screenShowing = [&](const std::string& screen) {
        EXPECT_EQ(screen, "EvaluateUI");
        return screenOpen;
    };
    DaySpanManager::refreshAddDesktopButton = [&] { calls.push_back("desktop"); };
    DaySpanManager::refreshGameClubButton = [&] { calls.push_back("club"); };
    struct PanelSpy {
        int refreshes = 0;
        void On(EventRefreshDailyTaskPanel&) { ++refreshes; }
    } spy;
    // Declared after the spy and therefore destroyed before it, so the spy outlives the
    // subscriptions that point to it.
    EventSubscriptions events;
    events.Listen(&spy, &PanelSpy::On);

    // The closed pass has to come first: spy.refreshes is not cleared between passes, so it reads
    // 0 and then 1. In the other order the closed pass would still find the 1.
    for (bool open : {false, true}) {
        SCOPED_TRACE(open);
        screenOpen = open;
        calls.clear();
        // Each reset ends with the count at 0, and the counters hook expects a positive count, so
        // the score is added again for each pass.
        items().AddItem(eOtherSource::DailyTask, "16001", 40);
        DaySpanManager::instance()->RefreshData();
        const std::vector<std::string> expected =
            open ? std::vector<std::string>{"counters", "save", "desktop", "club"}
                 : std::vector<std::string>{"counters", "tasks", "save", "desktop", "club"};
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(spy.refreshes, open ? 1 : 0);
        EXPECT_EQ(Item("16001").count.Get(), 0);
    }
}

TEST_F(DaySpanTest, TheEvaluationStepsAreBoundByTheirOwnersAndTheRestStillRuns) {
    doc().sensitiveData->gameClubRewardToday = true;
    DaySpanManager::instance()->RefreshData();
    DaySpanManager::instance()->RefreshData();
    auto lines = [&](const std::string& text) {
        // Compares the whole text of a log line, not a part of it.
        return std::count_if(log->lines.begin(), log->lines.end(), [&](const auto& l) { return l.text == text; });
    };
    // Bound by the evaluation record and its purple daily tasks.
    for (const char* hook : {"EvaluateData.ResetDailyCounters", "EvaluateData.Save", "EvaluateManager.ResetDailyTask"})
        EXPECT_EQ(lines(std::string("not built yet: ") + hook), 0) << hook;
    EXPECT_EQ(lines("not built yet: MainUI.RefreshGameClubButton"), 0);  // bound by the main screen
    EXPECT_FALSE(doc().sensitiveData->gameClubRewardToday);
}

TEST_F(DaySpanTest, SevenDaySignInMovesOnOnlyAfterTheDayWasReceived) {
    struct Case {
        int day, received, expected;
        bool redDot;
    };
    // A day moves on only when it equals the received day and is below 7: 3 and 3 give 4, while 7
    // and 7 stay at 7 without a red dot. With 3 and 2 the reward of day 3 is still open, so the
    // day stays.
    const Case cases[] = {{3, 3, 4, true}, {6, 6, 7, true}, {7, 7, 7, false}, {3, 2, 3, false}, {1, 0, 1, false}};
    for (const Case& c : cases) {
        // Labels a failure with both numbers, such as 32 for day 3 with 2 received.
        SCOPED_TRACE(c.day * 10 + c.received);
        doc().sensitiveData->SevenSignDay = c.day;
        doc().sensitiveData->SevenSignReceive = c.received;
        redDots.clear();
        // Calls this one step directly, so red dots refreshed by other steps cannot satisfy the
        // check.
        DaySpanManager::instance()->RefreshSevenSign();
        EXPECT_EQ(doc().sensitiveData->SevenSignDay.Get(), c.expected);
        EXPECT_EQ(!redDots.empty(), c.redDot);
    }
}

}  // namespace
