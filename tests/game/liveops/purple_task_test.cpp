// The purple daily tasks' rules with a seeded source: the draw of four by weight, the swap (the
// day's first only among three stars or more, refused before payment without a replacement),
// progress by kind and by recipe type, the daily boxes and the swap prices.
#include <gtest/gtest.h>

#include "game/extensions/game_random.h"
#include "game/liveops/purple_task_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/tools/utils.h"
#include "tests/game/liveops/task_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

class PurpleTaskTest : public TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        PurpleTaskHooks::state = [this] { return &state; };
        PurpleTaskHooks::save = [this] { ++saves; };
        PlayerData::instance().SetSceneLevel(3);
    }
    void TearDown() override {
        GameRandom::ResetForTests();
        TaskTest::TearDown();
    }
    // Rows "id|rare|level|weight|type|num".
    static void UsePurpleTable(const std::string& rows) {
        Configs::ConfigCache().erase("PurpleTask");
        std::string text = "##Header##|taskID|rare|level|weight|type|num|reward|jumpID|title|desc|leftRole|createRole|dialog\r\n"
                           "##Type##|string|int|int|int|int|string|string[]|string|string|string|string|string|string[]\r\n";
        size_t start = 0;
        while (start < rows.size()) {
            size_t end = rows.find('\n', start);
            if (end == std::string::npos) end = rows.size();
            text += rows.substr(start, end - start) + "|16001:10|3|t|d|NPC_boss|GK10003|0:x\r\n";
            start = end + 1;
        }
        Configs::InjectCacheData("PurpleTask", text);
        Configs::Set(std::make_unique<Configs>());
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> out;
        for (const TaskItemData& t : state.dailyTaskData) out.push_back(t.taskID);
        return out;
    }
    static PurpleTaskManager* Purple() { return PurpleTaskManager::instance(); }

    PurpleTaskState state;
    int saves = 0;
};

TEST_F(PurpleTaskTest, FourAreDrawnByWeightOnlyWhenFourQualify) {
    // Three rows at the store level, one above it: nothing is drawn and nothing saved.
    UsePurpleTable("A|1|1|10|6|10\nB|2|1|10|6|10\nC|3|3|10|6|10\nD|4|4|10|6|10");
    state.dailyTaskData.push_back({});
    Purple()->ResetDailyTask();
    EXPECT_TRUE(state.dailyTaskData.empty());
    EXPECT_EQ(saves, 0);
    // Exactly four: all four, in the order the weights pick them (r = the top of the range each time).
    UsePurpleTable("A|1|1|10|6|10\nB|2|1|20|9|20\nC|3|3|30|12|2\nD|4|3|40|16|30");
    GameRandom::scriptedInt = [](int32_t, int32_t hi) { return hi - 1; };
    SimulationTimer::ServerDate = engine::DateTime(2026, 3, 10, 12, 0, 0);
    Purple()->ResetDailyTask();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"D", "C", "B", "A"}));
    EXPECT_EQ(state.dailyTaskData[0].type, 16) << "the row's kind is copied";
    EXPECT_EQ(state.dailyTaskData[0].progress, 0);
    EXPECT_EQ(state.taskRefreshTime, Utils::ConverDateTimeToTimeStamp(engine::DateTime(2026, 3, 11, 0, 0, 0))) << "the next midnight";
    EXPECT_EQ(saves, 1);
}

TEST_F(PurpleTaskTest, TheFirstSwapOnlyDrawsThreeStarsAndASwapWithoutAReplacementIsRefused) {
    UsePurpleTable("A|1|1|10|6|10\nB|1|1|10|6|10\nC|1|1|10|6|10\nD|1|1|10|6|10\nL1|1|1|50|6|10\nL2|2|1|50|6|10\nH|3|1|1|6|10");
    for (const char* id : {"A", "B", "C", "D"}) state.dailyTaskData.push_back({id, 6, 3, false});
    EXPECT_TRUE(Purple()->CanRefresh("A"));
    EXPECT_FALSE(Purple()->CanRefresh("Z")) << "not one of the day's tasks";
    ASSERT_TRUE(Purple()->RefreshDailyTask("A"));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"H", "B", "C", "D"})) << "the only row of three stars";
    EXPECT_EQ(state.dailyTaskData[0].progress, 0);
    EXPECT_TRUE(state.isFirstRefresh);
    GameRandom::scriptedInt = [](int32_t lo, int32_t) { return lo; };
    ASSERT_TRUE(Purple()->RefreshDailyTask("B"));
    EXPECT_EQ(state.dailyTaskData[1].taskID, "A") << "later swaps draw every star count, the swapped-out row too";
    // The first swap of a day whose other rows are all below three stars has no replacement: the
    // screen asks this before taking any payment.
    state.isFirstRefresh = false;
    state.dailyTaskData = {{"A", 6, 0, false}, {"B", 6, 0, false}, {"C", 6, 0, false}, {"H", 6, 0, false}};
    EXPECT_FALSE(Purple()->CanRefresh("A"));
    EXPECT_FALSE(Purple()->RefreshDailyTask("A"));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"A", "B", "C", "H"}));
    EXPECT_FALSE(state.isFirstRefresh) << "the first swap is still to come";
}

TEST_F(PurpleTaskTest, ProgressCountsByKindAndRecipeTasksByRecipeType) {
    UsePurpleTable("R3|1|1|10|25|3:5\nR2|1|1|10|25|2:5\nT3|1|1|10|6|3\nS|1|1|10|9|20");
    for (const char* id : {"R3", "R2", "T3", "S"})
        state.dailyTaskData.push_back({id, Configs::Get_PurpleTask(id)->type, 0, false});
    Purple()->UpdateRecipeTask(3);
    EXPECT_EQ(state.dailyTaskData[0].progress, 1);
    EXPECT_EQ(state.dailyTaskData[1].progress, 0);
    EXPECT_EQ(state.dailyTaskData[2].progress, 0) << "a target of 3 is not a recipe type";
    Purple()->UpdateTaskProgress(6, 2);
    Purple()->UpdateTaskProgress(6, 2);
    EXPECT_EQ(state.dailyTaskData[2].progress, 4) << "no upper bound";
    EXPECT_EQ(state.dailyTaskData[3].progress, 0);
    EXPECT_TRUE(Purple()->HasTaskReceive());
    Purple()->SetTaskStatus("T3");
    EXPECT_FALSE(Purple()->HasTaskReceive());
    for (int i = 0; i < 4; ++i) Purple()->UpdateRecipeTask(3);
    EXPECT_TRUE(PurpleTaskManager::IsComplete(state.dailyTaskData[0])) << "5 of 5";
}

TEST_F(PurpleTaskTest, BoxesFillAtTwentyAndFortyAndSwapsGetDearer) {
    state.dailyBoxReceive = {{"G028", false}, {"G029", false}};
    struct Box {
        int64_t score;
        bool any;
    } boxes[] = {{19, false}, {25, true}, {40, true}};
    for (const Box& b : boxes) EXPECT_EQ(Purple()->HasBoxReceive(b.score), b.any) << b.score;
    state.dailyBoxReceive["G028"] = true;
    EXPECT_FALSE(Purple()->HasBoxReceive(25)) << "box one claimed, box two needs 40";
    EXPECT_TRUE(Purple()->HasBoxReceive(40));
    // G026 500/1000/2000 with the level's bonus 2; G027 10/20/40; the last price once used up.
    struct Price {
        int32_t paid;
        int64_t gold, diamonds;
    } prices[] = {{0, 1000, 10}, {1, 2000, 20}, {2, 4000, 40}, {3, 4000, 40}};
    for (const Price& p : prices) {
        state.goldRefreshTime = p.paid;
        state.diamondRefreshTime = p.paid;
        EXPECT_EQ(Purple()->GoldPrice(), p.gold) << p.paid;
        EXPECT_EQ(Purple()->DiamondPrice(), p.diamonds) << p.paid;
    }
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
