// Every place of the game that reports task progress reaches the hub through the binding the task
// feature installs: the action, then the task of its kind.
#include <gtest/gtest.h>

#include <functional>

#include "game/data/cloud_player_data.h"
#include "game/data/player_data.h"
#include "game/decoration/decoration_manager.h"
#include "game/decoration/store_ui.h"
#include "game/restaurant/recipe_data.h"
#include "game/restaurant/recipe_manager.h"
#include "game/restaurant/table_hooks.h"
#include "game/restaurant/ui/recipe_dev_draw.h"
#include "game/restaurant/ui/recipe_dev_ui.h"
#include "game/staff/employee_manager.h"
#include "game/ui/approach/approach_manager.h"
#include "game/ui/main_ui_hooks.h"
#include "tests/game/liveops/task_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// One always-counted task of each reported kind and one task of each set kind, all in chapter 1.
const char* kEveryKind =
    "K03|1|3|1|1001:10|1|t|t|1|c1|1002:1|3\r\n"
    "K04|2|4|1|1001:10|1|t|t|1|c1|1002:1|3\r\n"
    "K05|3|5|1|1001:10|1|t|t|1|c1|1002:1|3\r\n"
    "K06|4|6|1|1001:10|1|t|t|1|c1|1002:1|3\r\n"
    "K07|5|7|1|1001:10|1|t|t|1|c1|1002:1|3\r\n"
    "K08|6|8|1|1001:10|1|t|t|1|c1|1002:1|3\r\n"
    "K11|7|11|1|1001:10|1|t|t|1|c1|1002:1|7\r\n"
    "K12|8|12|1|1001:10|1|t|t|1|c1|1002:1|8\r\n"
    "K13|9|13|2|1001:10|1|t|t|1|c1|1002:1|9\r\n"
    "K14|10|14|1|1001:10|1|t|t|1|c1|1002:1|9\r\n"
    "K19|11|19|1|1001:10|1|t|t|1|c1|1002:1|9\r\n"
    "K20|12|20|1|1001:10|1|t|t|1|c1|1002:1|8\r\n"
    "K22|13|22|1|1001:10|1|t|t|1|c1|1002:1|7\r\n"
    "K02|14|2|D10201|1001:10|0|t|t|1|c1|1002:1|4\r\n"
    "K18|15|18|100|1001:10|0|t|t|1|c1|1002:1|4\r\n"
    "K23|16|23|3|1001:10|0|t|t|1|c1|1002:1|16\r\n"
    "K27|17|27|7:1|1001:10|0|t|t|1|c1|1002:1|8\r\n"
    "K01|18|1|102|1001:10|0|t|t|1|c1|1002:1|16\r\n";

// Starts the employees, recipes, decorations and tasks from newly loaded records under the table
// above, so the figures expected below are counted from a known state.
class TaskWires : public TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        // The table has to be in place before the task record is rebuilt below, because the record
        // takes its entries from the table's rows. The base SetUp has already built one for the
        // sample table, and this test replaces it.
        UseTaskTable(kEveryKind);
        EmployeeManager::DeSerializeCloudData("");
        RecipeData::DeSerialize("", false);
        DecorationManager::DeSerializeCloudData("", "");
        // The task record is loaded last because a new one reads its first figures from the other
        // records. The hire task K13, for example, starts at 1 for the employee a new save already
        // has.
        TaskData::DeSerialize("", false);
    }
};

// The cases share one record and run in order, so later ones build on earlier ones: K13 must be
// checked before the second hire, and R002 is unlocked before it is upgraded. Progress is not held
// at the target: K07 has a target of 1 and reads 320, and K18 has a target of 100 and reads 140.
TEST_F(TaskWires, EachReportingPlaceMovesTheTaskOfItsKind) {
    struct Case {
        const char* what;
        std::function<void()> action;
        const char* task;
        // Receives the progress read before the action but is called after it. K20 relies on this:
        // its expected value is the old progress plus the whole recipe score, with the newly
        // unlocked recipe already in it.
        std::function<int32_t(int32_t before)> expected;  // none: it moved
    } cases[] = {
        {"an order", [] { RestaurantHooks::updateTaskProgress(TaskKind::Order, 1); }, "K03", [](int32_t) { return 1; }},
        {"dishes served", [] { RestaurantHooks::updateTaskProgress(TaskKind::Serving, 1); }, "K04", [](int32_t) { return 1; }},
        {"a table cleared", [] { RestaurantHooks::updateTaskProgress(TaskKind::Clear, 1); }, "K05", [](int32_t) { return 1; }},
        {"a bill", [] { RestaurantHooks::updateTaskProgress(TaskKind::Checkout, 1); }, "K06", [](int32_t) { return 1; }},
        {"earnings", [] { RestaurantHooks::updateTaskProgress(TaskKind::Earning, 320); }, "K07", [](int32_t) { return 320; }},
        {"a seated group", [] { RestaurantHooks::updateTaskProgress(TaskKind::Serve, 1); }, "K08", [](int32_t) { return 1; }},
        {"a developed recipe", [] { RecipeDevUI::updateTaskProgress(TaskKind::RecipeDev, 1); }, "K11", [](int32_t) { return 1; }},
        {"a recipe upgraded on its screen", [] { RestaurantHooks::updateTaskProgress(TaskKind::RecipeImprove, 1); }, "K12",
         [](int32_t) { return 1; }},
        {"a hire", [] { EmployeeManager::instance()->CreateNewEmployee("YG201"); }, "K13", [](int32_t) { return 2; }},
        {"an employee level-up", [] { EmployeeManager::instance()->UpgradeEmployeeLevel("YG101"); }, "K14", [](int32_t) { return 1; }},
        {"the employee score of a hire", [] { EmployeeManager::instance()->CreateNewEmployee("YG202"); }, "K19",
         nullptr},
        {"a recipe unlocked", [] { RecipeManager::instance()->UnlockRecipe("R002"); }, "K22", [](int32_t) { return 1; }},
        {"the recipe score after an unlock", [] { RecipeManager::instance()->UnlockRecipe("R102"); }, "K20",
         [](int32_t before) { return before + RecipeManager::instance()->GetRecipeScore(); }},
        {"the recipe stars after upgrades to a first star",
         [] {
             // The item is looked up again on each of the five passes. R002 was unlocked by the
             // K22 case above.
             for (int i = 0; i < 5; ++i) RecipeManager::instance()->UpgradeRecipeLevel(RecipeManager::instance()->GetRecipeItemData("R002"));
         },
         "K27", [](int32_t) { return 1; }},
        {"a decoration owned", [] {
             // K02 names the decoration D10201 where other tasks have a count, so its progress of
             // 1 means owned.
             DecorationManager::instance()->UnlockRegion("101");
             DecorationManager::instance()->UnlockDecorationData("D10201");
         }, "K02", [](int32_t) { return 1; }},
        {"an area bought, its free decoration owned", [] {
             // K01 names region 102 in the same way. Progress is read only after both calls, so
             // the case does not tell which of them moved the task.
             DecorationManager::instance()->UnlockRegion("102");
             DecorationManager::instance()->UnlockDecorationData("D20101");
         }, "K01", [](int32_t) { return 1; }},
        {"the environment score", [] { PlayerData::data().UpdateEnvScore(140, false); }, "K18", [](int32_t) { return 140; }},
        {"a store upgrade", [] {
             // Changing the level and reporting it are separate calls. The report sets the
             // progress to the level itself: K23 goes from 1 to 3, where adding would give 4.
             PlayerData::instance().SetSceneLevel(3);
             StoreUI::updateSceneLevelTask();
         }, "K23", [](int32_t) { return 3; }},
    };
    for (const Case& c : cases) {
        // Copied into an int before the action, because Task returns a reference to the live
        // record and would show the new value afterwards.
        const int32_t before = Task(c.task).progress;
        c.action();
        if (c.expected) {
            EXPECT_EQ(Task(c.task).progress, c.expected(before)) << c.what;
        }
        // Also checked where an exact value is expected: if the recipe score were 0, K20 would
        // pass the check above without having moved.
        EXPECT_NE(Task(c.task).progress, before) << c.what << " moved nothing";
    }
}

// Three tasks of the current chapter are shown at a time, in table order, so task 1004 waits as
// the fourth and 2001 waits for chapter 2.
TEST_F(TaskWires, TheMainScreenAndTheUnlocksReadTheCurrentTasks) {
    UseTaskTable(
        "1001|101|23|1|1001:10|0|task_1001_text|task_1001_text|1|c1|1002:1|16\r\n"
        "1002|102|3|2|1001:10|2|task_1002_text|task_1002_text|1|c1|1002:1|3\r\n"
        "1003|103|6|1|1001:10|2|task_1003_text|task_1003_text|1|c1|1002:1|3\r\n"
        "1004|104|5|1|1001:10|2|task_1004_text|task_1004_text|1|c1|1002:1|3\r\n"
        "2001|201|7|9|1001:10|2|t|t|2|c2|1002:1|3\r\n");
    // Rebuilds the record for the table just put in, since the one from SetUp holds the K tasks.
    TaskData::DeSerialize("", false);
    Report(eTaskType::Order, 1);
    std::vector<MainTask> shown = MainUIHooks::curTasks();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].taskID, "1001");
    EXPECT_TRUE(shown[0].isMeets) << "the store is at level 1";
    EXPECT_EQ(shown[1].progress, 1);
    EXPECT_EQ(shown[1].text, "task_1002_text");
    // The current chapter is 1 and the table's last row belongs to chapter 2.
    EXPECT_FALSE(MainUIHooks::isMaxChapter());

    // Recipe development opens once the shown tasks reach task 1004.
    EXPECT_FALSE(ApproachManager::instance()->IsOpen("20", false));
    // Receiving 1001 moves the shown tasks on to 1002, 1003 and 1004. Task 1004 only has to be
    // shown, not completed.
    Tasks()->SetTaskReceiveStatus("1001");
    EXPECT_TRUE(ApproachManager::instance()->IsOpen("20", false));
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
