// The task screen: what its rows and header show, receiving a task, and the chapter reward (its
// preview, the grant with the next chapter and its guide line, and a single grant at the last
// chapter).
#include <gtest/gtest.h>

#include "game/liveops/ui/task_ui.h"
#include "game/managers/item_manager.h"
#include "game/restaurant/recipe_data.h"
#include "game/restaurant/recipe_manager.h"
#include "game/ui/reward/reward_ui.h"
#include "game/ui/rows/row_templates.h"
#include "game/ui/ui_type.h"
#include "tests/game/liveops/task_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Drives the real task and reward screens over the task fixture. The guide hooks are replaced by
// recorders, so a test can see which guide line was asked for without one running.
class TaskScreen : public TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        ItemManager::DeSerializeCloudData("");
        // The row templates are registered before a test opens a screen that builds its rows from
        // them.
        RegisterItemRowTemplates();
        RewardUI::RegisterTemplate();
        TaskUI::RegisterTemplates();
        TaskHooks::employeeGuideTry = [this] { guides.push_back("employee"); };
        TaskHooks::evaluateGuideTry = [this] { guides.push_back("evaluate"); };
        TaskHooks::floor2GuideTry = [this] { guides.push_back("floor2"); };
        TaskHooks::mergeGuideTry = [this] { guides.push_back("merge"); };
        TaskHooks::recipeGuideTry = [this] { guides.push_back("recipe"); };
        Frames(20);
    }
    static int64_t Held(const std::string& id) { return ItemManager::instance()->GetItemData(id)->count.Get(); }
    // A missing component counts as not shown. activeInHierarchy also makes it hidden when only a
    // parent is switched off.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeInHierarchy(); }
    TaskUI* OpenTasks() {
        TaskUI* ui = Open<TaskUI>(eUIType::TaskUI);
        Frames(30);  // the sheet slides in
        return ui;
    }
    // Calls the button's handler directly, with no pointer input. The assertion ends only this
    // helper, so the calling test goes on after a missing button.
    void Press(ButtonExt* b) {
        ASSERT_NE(b, nullptr);
        b->OnClicked();
        Frames(20);
    }
    // Presses the reward screen's close button.
    void TakeReward() {
        // Fails if no reward screen is open, so calling this also checks that the grant brought
        // one up. The frames after the press let it close and run what waits for that.
        auto* reward = UIManager::GetShowInstance<RewardUI>(eUIType::RewardUI);
        ASSERT_NE(reward, nullptr) << "the reward screen shows";
        Press(reward->Btn_Close.get());
        Frames(60);
    }
    // Adds one for each report of that name, since the comparison gives 0 or 1.
    int CountReports(const std::string& name) const {
        int n = 0;
        for (const auto& [event, props] : Reports()) n += event == name;
        return n;
    }
    std::vector<std::string> guides;
};

// Chapter 1 has three tasks and each fills a row. Once 1001 is received the last row stays empty,
// because 2001 belongs to chapter 2 and is not brought forward.
TEST_F(TaskScreen, RowsShowTheCurrentTasksAndReceivingOneGrantsItsRewardAndBringsInTheNext) {
    UseTaskTable(
        "1001|101|23|1|1002:10|0|task_1001_text|task_1001_text|1|chapter_1|1002:50^5001:2|16\r\n"
        "1002|102|3|2|1001:500|2|task_1002_text|task_1002_text|1|chapter_1|1002:50^5001:2|3\r\n"
        "1003|103|23|99|1002:10|0|task_2007_text|task_2007_text|1|chapter_1|1002:50^5001:2|16\r\n"
        "2001|201|6|1|1002:10|2|task_1003_text|task_1003_text|2|chapter_2|1002:50^5001:2|3\r\n");
    TaskData::DeSerialize("", false);
    // Puts 1002 at 1 of 2, so the second row shows a task that is still open beside the first,
    // which is complete.
    Report(eTaskType::Order, 1);
    TaskUI* ui = OpenTasks();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->Txt_ChapterDesc->text(), "小店开张");
    EXPECT_EQ(ui->Txt_ProgressText->text(), "0%");
    TaskItem* first = ui->_taskItems[0].get();
    TaskItem* second = ui->_taskItems[1].get();
    EXPECT_EQ(first->Txt_TaskDesc->text(), "店铺达到路边小摊");
    EXPECT_EQ(first->Txt_Progress->text(), "1 / 1");
    EXPECT_TRUE(Shown(first->Btn_Receive.get()));
    EXPECT_FALSE(Shown(first->Btn_Goto.get()));
    EXPECT_EQ(first->Txt_RewardCount->text(), "X10");
    EXPECT_EQ(second->Txt_TaskDesc->text(), "接待2桌顾客点单");
    EXPECT_EQ(second->Txt_Progress->text(), "1 / 2");
    EXPECT_TRUE(Shown(second->Btn_Goto.get()));
    EXPECT_EQ(ui->_taskItems[2]->Txt_TaskDesc->text(), "店铺进阶至下一级") << "a level the table does not have";
    EXPECT_FALSE(Shown(ui->Txt_Complete.get()));

    // An open task's receive does nothing.
    const int64_t gold = Held("1001"), diamonds = Held("1002");
    // The handler is called directly because an open task shows its go-to button in place of the
    // receive button. The refusal must therefore be in the handler too.
    second->OnReceiveClicked();
    Frames(5);
    EXPECT_FALSE(Task("1002").isReceive);
    EXPECT_EQ(Held("1001"), gold);

    Press(first->Btn_Receive.get());
    EXPECT_TRUE(Task("1001").isReceive);
    // Checked before the reward screen is closed: the 10 are already held, and the screen only
    // displays them.
    EXPECT_EQ(Held("1002"), diamonds + 10) << "granted at once";
    EXPECT_EQ(CountReports("task_complete"), 1);
    TakeReward();
    EXPECT_EQ(ui->Txt_ProgressText->text(), "33%") << "one of three, floored";
    // The rows are filled again from the top, so task 1002 moves from the second row to the first.
    EXPECT_EQ(ui->_taskItems[0]->Txt_TaskDesc->text(), "接待2桌顾客点单");
    EXPECT_FALSE(Shown(ui->_taskItems[2].get())) << "two open tasks left in the chapter";
}

// One button does two things: it shows the rewards while the chapter is open and grants them once
// every task in it is received.
TEST_F(TaskScreen, TheChapterRewardPreviewsUntilTheChapterIsDoneThenMovesToTheNextChapterAndItsGuide) {
    TaskUI* ui = OpenTasks();
    ASSERT_NE(ui, nullptr);
    Press(ui->Btn_Rewawrd.get());
    EXPECT_TRUE(Shown(ui->Trans_RewardTip));
    EXPECT_EQ(ui->Trans_RewardItems->transform()->childCount(), 2) << "one cell per reward";
    Press(ui->Btn_Rewawrd.get());
    EXPECT_EQ(ui->Trans_RewardItems->transform()->childCount(), 2) << "built once";
    EXPECT_EQ(TaskManager::taskData()->curChapter, 1);

    // The flags are set straight in the record, which the open screen does not notice, so it is
    // refreshed by hand below.
    for (TaskItemData& t : TaskManager::taskData()->taskItemDatas)
        if (t.cfg()->chapter == 1) t.isReceive = true;
    ui->RefreshTaskItem();
    EXPECT_EQ(ui->Txt_ProgressText->text(), "100%");
    EXPECT_TRUE(Shown(ui->Txt_Complete.get()));
    const int64_t diamonds = Held("1002"), books = Held("5001");
    Press(ui->Btn_Rewawrd.get());
    EXPECT_EQ(Held("1002"), diamonds + 50);
    EXPECT_EQ(Held("5001"), books + 2);
    // The chapter moves on with the grant itself, while the reward screen is still open.
    EXPECT_EQ(TaskManager::taskData()->curChapter, 2);
    ASSERT_EQ(CountReports("chapter_complete"), 1);
    for (const auto& [event, props] : Reports())
        if (event == "chapter_complete") {
            // The report carries the number of the chapter now begun, 2, and not that of the one
            // just completed.
            EXPECT_EQ(props["chapter_id"], 2);
            ASSERT_EQ(props["get_item_info"].size(), 2u);
            // Each reward is reported as a piece of JSON text, not as a nested object.
            EXPECT_EQ(props["get_item_info"][0], R"({"item_id":"1002","item_num":50})");
        }
    EXPECT_TRUE(guides.empty()) << "the guide waits for the reward screen";
    TakeReward();
    EXPECT_EQ(guides, (std::vector<std::string>{"employee"}));
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::TaskUI), nullptr) << "the sheet slid away";
}

// With no next chapter the last one stays complete, so completeness alone cannot stop a second
// grant. The button has to tell that the reward was already taken.
TEST_F(TaskScreen, TheLastChaptersRewardIsGrantedOnceThoughTheChapterStaysComplete) {
    TaskManager::taskData()->curChapter = TaskManager::LastChapter();
    for (TaskItemData& t : TaskManager::taskData()->taskItemDatas) t.isReceive = true;
    TaskUI* ui = OpenTasks();
    ASSERT_NE(ui, nullptr);
    const int64_t diamonds = Held("1002");
    Press(ui->Btn_Rewawrd.get());
    TakeReward();
    // Looked up again after the reward screen closed, because at that point a guide line would
    // have closed the sheet.
    ui = UIManager::GetShowInstance<TaskUI>(eUIType::TaskUI);
    ASSERT_NE(ui, nullptr) << "no guide line closes the last chapter's sheet";
    EXPECT_TRUE(Shown(ui->Txt_Complete.get()));
    Press(ui->Btn_Rewawrd.get());
    // A second grant would make this 200. The refused press shows a message and adds no report.
    EXPECT_EQ(Held("1002"), diamonds + 100) << "granted once";
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{TaskUI::kChapterRewarded}));
    EXPECT_EQ(CountReports("chapter_complete"), 1);
    EXPECT_EQ(TaskManager::taskData()->curChapter, TaskManager::LastChapter());

    // Still refused when the screen is opened again.
    UIManager::Close(eUIType::TaskUI);
    Frames(30);
    // The refusal must not depend on the screen that made the grant, so a newly opened one is
    // tried as well.
    ui = OpenTasks();
    ASSERT_NE(ui, nullptr);
    Press(ui->Btn_Rewawrd.get());
    EXPECT_EQ(Held("1002"), diamonds + 100);
}

// The check for space comes before anything is granted, so items, chapter and reports all stay as
// they were and the reward can still be taken later.
TEST_F(TaskScreen, AChapterRewardThatWouldNotFitOnTheBoardIsRefusedAndChangesNothing) {
    for (TaskItemData& t : TaskManager::taskData()->taskItemDatas)
        if (t.cfg()->chapter == 1) t.isReceive = true;
    // Stands in for a full board whatever the rewards are, so no board has to be filled.
    TaskHooks::checkIsSlotFull = [](const std::vector<std::string>&) { return true; };
    TaskUI* ui = OpenTasks();
    ASSERT_NE(ui, nullptr);
    const int64_t diamonds = Held("1002");
    Press(ui->Btn_Rewawrd.get());
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{TaskUI::kBoardFull}));
    EXPECT_EQ(Held("1002"), diamonds);
    EXPECT_EQ(TaskManager::taskData()->curChapter, 1);
    EXPECT_EQ(CountReports("chapter_complete"), 0);
}

// After 1001 is received the first case shows 1002 and 1010, which starts the merge line; the
// second shows 1002, 1003 and 1004, which opens recipe development; the third shows only 1002 and
// starts nothing.
TEST_F(TaskScreen, AReceivedTaskStartsTheMergeLineAtItsTaskOrElseAnUnfinishedRecipeLine) {
    TaskHooks::recipeGuideFinished = [] { return false; };
    struct Case {
        const char* rows;
        std::vector<std::string> guides;
    } cases[] = {
        // Task 1010 becomes the last shown task and the board (open from task 1002 on) is open.
        {"1001|101|23|1|1002:10|0|t|t|1|c1|1002:1|16\r\n1002|102|3|9|1002:10|2|t|t|1|c1|1002:1|3\r\n"
         "1010|110|3|9|1002:10|2|t|t|1|c1|1002:1|3\r\n",
         {"merge"}},
        // Recipe development opens at task 1004.
        {"1001|101|23|1|1002:10|0|t|t|1|c1|1002:1|16\r\n1002|102|3|9|1002:10|2|t|t|1|c1|1002:1|3\r\n"
         "1003|103|3|9|1002:10|2|t|t|1|c1|1002:1|3\r\n1004|104|3|9|1002:10|2|t|t|1|c1|1002:1|3\r\n",
         {"recipe"}},
        // Neither: the screen stays.
        {"1001|101|23|1|1002:10|0|t|t|1|c1|1002:1|16\r\n1002|102|3|9|1002:10|2|t|t|1|c1|1002:1|3\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        UseTaskTable(c.rows);
        // Each case needs its own record for its table; the one left by the case before has 1001
        // already received.
        TaskData::DeSerialize("", false);
        guides.clear();
        TaskUI* ui = OpenTasks();
        ASSERT_NE(ui, nullptr);
        Press(ui->_taskItems[0]->Btn_Receive.get());
        TakeReward();
        EXPECT_EQ(guides, c.guides);
        // Both sides must agree: the sheet is gone exactly when a guide line was expected.
        EXPECT_EQ(UIManager::GetShowInstance(eUIType::TaskUI) == nullptr, !c.guides.empty()) << "closed for a guide line";
        // The case without a guide line leaves the sheet open, and the next case has to start from
        // a closed one.
        UIManager::Close(eUIType::TaskUI);
        Frames(30);
    }
}

// Once every recipe is at level 10 no upgrade can be reported any more, so the task could never be
// finished by playing. Showing the screen fills it up to its target of 3.
TEST_F(TaskScreen, ARecipeUpgradeTaskIsCompleteOnShowOnceEveryRecipeIsAtTheTop) {
    UseTaskTable("1001|101|12|3|1002:10|2|task_2002_text|task_2002_text|1|c1|1002:1|8\r\n");
    TaskData::DeSerialize("", false);
    RecipeData::DeSerialize("", false);
    auto& recipes = RecipeManager::recipeData()->recipeItemDatas;
    ASSERT_GT(recipes.size(), 1u);
    // Levels are written straight into the record, so no upgrade is reported and the progress
    // stays at 0. One recipe is then put back to 9, which is enough to keep the task open.
    for (auto& r : recipes) r->level = 10;
    recipes.back()->level = 9;
    TaskUI* ui = OpenTasks();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->_taskItems[0]->Txt_Progress->text(), "0 / 3") << "one recipe can still be upgraded";
    UIManager::Close(eUIType::TaskUI);
    Frames(30);
    // Changed while the screen is closed, because the levels are looked at when it is shown.
    recipes.back()->level = 10;
    ui = OpenTasks();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->_taskItems[0]->Txt_Progress->text(), "3 / 3");
    EXPECT_TRUE(Shown(ui->_taskItems[0]->Btn_Receive.get()));
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
