// The purple tasks as a player meets them on the evaluation screen's private-message tab: the rows
// drawn from the live record, the claim through the story dialogue (once), the swap paid by gold,
// video or diamonds (refused before payment when no row could replace the task), the boxes and the
// record's save.
#include <algorithm>

#include "game/liveops/evaluate_manager.h"
#include "game/liveops/purple_task_manager.h"
#include "game/liveops/ui/daily_task_ui.h"
#include "game/liveops/ui/evaluate_ui.h"
#include "game/sdk/sdk_manager.h"
#include "game/tools/utils.h"
#include "game/ui/ui_type.h"
#include "tests/game/liveops/liveops_screen_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Plays the purple tasks through the evaluation screen's tab. SetUp loads a record whose tasks the
// rules, the panel and the save all share; tests change that record, press the panel's buttons and
// compare balances. A change made directly to the record does not draw itself, so it needs
// EventRefreshDailyTaskPanel or a Render before the rows are read. Popups are looked up through
// UIManager after some frames and must be found again once one has closed.
class DailyTaskScreen : public LiveopsScreenTest {
protected:
    // Level 3 is set before the load because the load draws the tasks. Item 16001, the score the
    // boxes fill with, is added at 0 so that Held and Give can find it.
    void SetUp() override {
        LiveopsScreenTest::SetUp();
        PlayerData::data().sensitiveData->sceneLevel = 3;
        PlayerData::data().sensitiveData->evaluateTaskGuide = true;
        PlayerData::data().gameItems.push_back(GameItemBase::CreateNew("16001", 0));
        EvaluateData::DeSerialize("", false);
        SDKManager::adFreeIsValid = [] { return true; };
        SDKManager::useAdFree = [] {};
    }
    static EvaluateData* Record() { return EvaluateManager::evaluateData(); }
    // Returns null when the screen does not open, which callers assert on. The search includes
    // inactive objects, so a panel that is found is not proof that it is visible.
    DailyTaskPanel* OpenTab() {
        EvaluateUI* ui = Open<EvaluateUI>(eUIType::EvaluateUI);
        if (!ui) return nullptr;
        ui->OnTab(EvaluateUI::eTab::DailyTask);
        Frames(3);
        return ui->DailyTaskGo->GetComponentInChildren<DailyTaskPanel>(true);
    }
    // Presses continue until the dialogue closes (each line typed first).
    void ReadThrough(TaskDialogUI* d) {
        // Ends after 20 rounds even if the dialogue never closes, so a broken one fails a later
        // check instead of hanging the test.
        for (int i = 0; i < 20 && UIManager::GetShowInstance(eUIType::TaskDialogUI); ++i) {
            Frames(120);
            // The button is hidden while a line types, so a round that comes too early presses
            // nothing and simply waits again.
            if (d->Btn_Continue->gameObject()->activeInHierarchy()) Press(d->Btn_Continue);
        }
        Frames(30);
    }
};

TEST_F(DailyTaskScreen, TheLiveRecordHoldsTheDaysTasksAndTheyGoThroughTheSave) {
    ASSERT_EQ(Record()->dailyTaskData.size(), 4u) << "a fresh record at level 3 draws four";
    // Were this a copy, progress made through the rules would never reach the panel or the save.
    EXPECT_EQ(PurpleTaskHooks::state(), static_cast<PurpleTaskState*>(Record())) << "the rules see the record's own fields";
    // Each kind of value goes into a different task or field, so a value restored to the wrong
    // place shows up.
    Record()->dailyTaskData[1].progress = 7;
    Record()->dailyTaskData[2].isReceive = true;
    Record()->isFirstRefresh = true;
    Record()->goldRefreshTime = 2;
    const double refresh = Record()->taskRefreshTime;
    Record()->Serialize();
    // A copy, because the load below replaces the list it is compared with.
    const auto before = Record()->dailyTaskData;
    EvaluateData::DeSerialize(PlayerData::data().PB_EvaluateData, false);
    ASSERT_EQ(Record()->dailyTaskData.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Record()->dailyTaskData[i].taskID, before[i].taskID);
        EXPECT_EQ(Record()->dailyTaskData[i].type.Get(), before[i].type.Get());
    }
    EXPECT_EQ(Record()->dailyTaskData[1].progress.Get(), 7);
    EXPECT_TRUE(Record()->dailyTaskData[2].isReceive);
    EXPECT_TRUE(static_cast<bool>(Record()->isFirstRefresh));
    EXPECT_EQ(Record()->goldRefreshTime.Get(), 2);
    EXPECT_EQ(Record()->taskRefreshTime.Get(), refresh);
}

// Follows one task from incomplete to claimed to reviewed, and takes the expected rewards from the
// table row rather than from fixed numbers.
TEST_F(DailyTaskScreen, ACompleteTaskIsClaimedThroughItsDialogueOnce) {
    // A reference into the list, so later checks see the live task; it holds only while nothing
    // adds to or replaces dailyTaskData.
    TaskItemData& task = Record()->dailyTaskData[0];
    const Configs::PurpleTaskItem* row = Configs::Get_PurpleTask(task.taskID);
    ASSERT_NE(row, nullptr);
    DailyTaskPanel* panel = OpenTab();
    ASSERT_NE(panel, nullptr);
    DailyTaskItem* item = panel->rows[0];
    EXPECT_TRUE(Shown(item->Btn_Go)) << "not complete yet";
    EXPECT_FALSE(Shown(item->Btn_Receive));
    // Puts progress exactly on the target, the lowest value that must count as complete.
    task.progress = DailyTaskItem::Target(row->type, row->num);
    EventManager::Dispatch(EventRefreshDailyTaskPanel());
    EXPECT_TRUE(EvaluateManager::hasDailyTaskReward()) << "the red dot sees the claim";
    ASSERT_TRUE(Shown(item->Btn_Receive));
    const int64_t score = Held("16001"), gold = Held("1001");
    Press(item->Btn_Receive);
    Frames(20);
    auto* dialog = dynamic_cast<TaskDialogUI*>(UIManager::GetShowInstance(eUIType::TaskDialogUI));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Shown(dialog->Btn_Next)) << "the first line types";
    ReadThrough(dialog);
    CloseReward();
    EXPECT_TRUE(task.isReceive);
    int64_t wantScore = 0, wantGold = 0;
    // A reward is written as "id:count", so the count starts after the prefix: "16001:5" gives 5
    // from position 6, and "1001:300" gives 300 from position 5. The colon keeps a longer id with
    // the same first digits from matching.
    for (const std::string& r : PurpleTaskManager::Rewards(*row)) {
        if (r.rfind("16001:", 0) == 0) wantScore += std::stoll(r.substr(6));
        if (r.rfind("1001:", 0) == 0) wantGold += std::stoll(r.substr(5));
    }
    EXPECT_EQ(Held("16001") - score, wantScore);
    EXPECT_EQ(Held("1001") - gold, wantGold);
    // Once claimed, the row offers its story instead of the reward, and the swap is gone, so a
    // claimed task cannot be exchanged for a new one.
    EXPECT_TRUE(Shown(item->Btn_Review));
    EXPECT_TRUE(Shown(item->Img_Received));
    EXPECT_FALSE(Shown(item->Btn_Refresh));
    // Reviewing the story grants nothing more.
    Press(item->Btn_Review);
    Frames(20);
    auto* again = dynamic_cast<TaskDialogUI*>(UIManager::GetShowInstance(eUIType::TaskDialogUI));
    ASSERT_NE(again, nullptr);
    ReadThrough(again);
    // Compared with the score before the claim, so a second grant would show as twice wantScore.
    EXPECT_EQ(Held("16001") - score, wantScore);
}

// The draw is random and the sample table small, so the first half accepts two outcomes and works
// out beforehand which is due. The second half removes every possible replacement, which leaves
// refusal as the only outcome.
TEST_F(DailyTaskScreen, AGoldSwapChargesTheTablesPriceAndASwapWithoutAReplacementChargesNothing) {
    Give("1001", 100000);
    DailyTaskPanel* panel = OpenTab();
    ASSERT_NE(panel, nullptr);
    const std::string first = Record()->dailyTaskData[0].taskID;
    const int64_t price = PurpleTaskManager::instance()->GoldPrice();
    // At a price of 0 a paid swap and a refused one would leave the same balance, and the checks
    // below would say nothing.
    ASSERT_GT(price, 0);
    // The day's first swap only takes rows of three stars or more outside the day's list (none may be
    // left, then nothing is paid).
    std::vector<std::string> outside;
    // Collected before the swap, since the swap changes the list that decides which rows are
    // outside.
    for (const auto& [id, row] : Configs::instance().PurpleTask()) {
        bool daily = false;
        for (const auto& t : Record()->dailyTaskData) daily |= t.taskID == row.taskID;
        if (!daily && row.rare >= 3) outside.push_back(row.taskID);
    }
    Press(panel->rows[0]->Btn_Refresh);
    Frames(20);
    auto* pay = dynamic_cast<RefreshConfirmUI*>(UIManager::GetShowInstance(eUIType::RefreshConfirmUI));
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->Txt_Tip->text(), "每日首次刷新必出3星私信(1/1)");
    const int64_t gold = Held("1001");
    Press(pay->Btn_Gold);
    Frames(30);
    if (outside.empty()) {
        EXPECT_EQ(Held("1001"), gold) << "no replacement: nothing paid";
        EXPECT_EQ(Record()->dailyTaskData[0].taskID, first);
        EXPECT_EQ(Record()->goldRefreshTime.Get(), 0);
    } else {
        EXPECT_EQ(Held("1001"), gold - price);
        const std::string drawn = Record()->dailyTaskData[0].taskID;
        EXPECT_NE(std::find(outside.begin(), outside.end(), drawn), outside.end()) << drawn << " is not a three-star row outside the list";
        EXPECT_EQ(Record()->goldRefreshTime.Get(), 1);
        // The flag records that the day's first swap has been used.
        EXPECT_TRUE(static_cast<bool>(Record()->isFirstRefresh));
    }
    // Every row now in the list: no replacement is left whatever the stars.
    for (const auto& [id, row] : Configs::instance().PurpleTask()) {
        bool daily = false;
        for (const auto& t : Record()->dailyTaskData) daily |= t.taskID == row.taskID;
        // Only missing rows are added, so no task is in the list twice. The list grows well past
        // the day's four tasks, which is harmless here because only the search for a replacement
        // matters.
        if (!daily) Record()->dailyTaskData.push_back({row.taskID, row.type, 0, false});
    }
    // A swap that went through closed the popup, so it is opened again from another row; after a
    // refusal it is still open and is used as it stands.
    if (UIManager::GetShowInstance(eUIType::RefreshConfirmUI) == nullptr) {
        Press(panel->rows[1]->Btn_Refresh);
        Frames(20);
    }
    pay = dynamic_cast<RefreshConfirmUI*>(UIManager::GetShowInstance(eUIType::RefreshConfirmUI));
    ASSERT_NE(pay, nullptr);
    const int64_t before = Held("1001");
    // Read again here because the first half may or may not have counted a swap.
    const int32_t paidSwaps = Record()->goldRefreshTime;
    Press(pay->Btn_Gold);
    Frames(30);
    EXPECT_EQ(Held("1001"), before);
    EXPECT_EQ(Record()->goldRefreshTime.Get(), paidSwaps);
}

// One popup after another: a successful video swap closes the first, while the second survives two
// refusals and is finally paid with diamonds.
TEST_F(DailyTaskScreen, AVideoSwapSpendsAFreeSwapADiamondSwapItsPriceAndEachIsRefusedWhenNothingIsLeft) {
    DailyTaskPanel* panel = OpenTab();
    ASSERT_NE(panel, nullptr);
    // Returns null if the popup did not appear; the frames give it time to open.
    auto openPay = [&](int row) {
        Press(panel->rows[row]->Btn_Refresh);
        Frames(20);
        return dynamic_cast<RefreshConfirmUI*>(UIManager::GetShowInstance(eUIType::RefreshConfirmUI));
    };
    // By video: one of the day's free swaps, the row swapped, the popup closed.
    RefreshConfirmUI* pay = openPay(0);
    ASSERT_NE(pay, nullptr);
    const int32_t videos = Record()->ADRefreshTime;
    // The day must start with at least one free swap, or the video path would already be refused
    // here.
    ASSERT_GT(videos, 0);
    const std::string first = Record()->dailyTaskData[0].taskID;
    Press(pay->Btn_Video);
    Frames(30);
    EXPECT_EQ(Record()->ADRefreshTime.Get(), videos - 1);
    EXPECT_NE(Record()->dailyTaskData[0].taskID, first);
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::RefreshConfirmUI), nullptr);
    // No free swap left: the toast, nothing swapped, the popup stays for another way to pay.
    Record()->ADRefreshTime = 0;
    pay = openPay(1);
    ASSERT_NE(pay, nullptr);
    const std::string second = Record()->dailyTaskData[1].taskID;
    // Drops the toasts so far, because the next check compares the complete list.
    TakeToasts();
    Press(pay->Btn_Video);
    Frames(30);
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"今日广告次数已用完，请明日再来~"}));
    EXPECT_EQ(Record()->dailyTaskData[1].taskID, second);
    // The same object has to be open still, as the diamond presses below go on using pay.
    ASSERT_EQ(UIManager::GetShowInstance(eUIType::RefreshConfirmUI), pay);
    // By diamonds: one short of the price pays nothing; the price itself is taken and swaps.
    const int64_t price = PurpleTaskManager::instance()->DiamondPrice();
    ASSERT_GT(price, 0);
    // Sets the balance whatever it was: with a price of 20 and 5 held it gives 14, which makes 19,
    // and with more than the price held the amount is negative.
    Give("1002", price - 1 - Held("1002"));
    Press(pay->Btn_Diamond);
    Frames(30);
    const std::vector<std::string> toasts = TakeToasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "钻石不足"), toasts.end());
    EXPECT_EQ(Held("1002"), price - 1);
    EXPECT_EQ(Record()->diamondRefreshTime.Get(), 0);
    EXPECT_EQ(Record()->dailyTaskData[1].taskID, second);
    // One diamond makes the balance equal to the price, so this also checks that an exact amount
    // is enough and that it ends at 0.
    Give("1002", 1);
    Press(pay->Btn_Diamond);
    Frames(30);
    EXPECT_EQ(Held("1002"), 0);
    EXPECT_EQ(Record()->diamondRefreshTime.Get(), 1);
    EXPECT_NE(Record()->dailyTaskData[1].taskID, second);
}

// Marks the old draw with a progress of 3, lets the refresh time run out and waits for the tick.
// The mark tells the two draws apart even if the same task is drawn again.
TEST_F(DailyTaskScreen, AnOpenPanelKeepsTheOldTasksUntilItsCountdownPassesAndThenRedrawsThem) {
    DailyTaskPanel* panel = OpenTab();
    ASSERT_NE(panel, nullptr);
    const double next = Record()->taskRefreshTime;
    const double left = next - Utils::ConverDateTimeToTimeStamp(SimulationTimer::RealNow());
    EXPECT_EQ(panel->Txt_Countdown->text(), DailyTaskPanel::CountdownText(left));
    // (3 x 60 + 4) x 60 + 5 = 11045 seconds, passed in milliseconds; each part is padded to two
    // digits.
    EXPECT_EQ(DailyTaskPanel::CountdownText(((3 * 60 + 4) * 60 + 5) * 1000.0), "03:04:05");
    // The day changed while the screen is open (the day-change leaves the list to the panel): the
    // old tasks stand until the next countdown tick.
    Record()->dailyTaskData[0].progress = 3;
    panel->rows[0]->Render();
    ASSERT_EQ(panel->rows[0]->Txt_Progress->text().rfind("3 / ", 0), 0u);
    // A time long past makes the list overdue without moving the clock. The day is therefore still
    // the same, and the new refresh time must equal the old one.
    Record()->taskRefreshTime = 0;
    Frames(30);
    EXPECT_EQ(Record()->taskRefreshTime.Get(), next) << "drawn again, due at the next midnight";
    ASSERT_EQ(Record()->dailyTaskData.size(), 4u);
    EXPECT_EQ(Record()->dailyTaskData[0].progress, 0);
    EXPECT_EQ(panel->rows[0]->Txt_Progress->text().rfind("0 / ", 0), 0u) << "the row shows the new draw";
}

// Works with 25 points, which fill the first box but not the second, and then goes beyond the end
// of the bar.
TEST_F(DailyTaskScreen, TheBoxesFillWithTheScoreAndAreClaimedOnce) {
    Give("16001", 25);
    DailyTaskPanel* panel = OpenTab();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Txt_Score->text(), "当前:25");
    DailyTaskBox* small = panel->boxes[0];
    DailyTaskBox* big = panel->boxes[1];
    EXPECT_TRUE(Shown(small->Img_Glow));
    EXPECT_FALSE(Shown(big->Img_Glow));
    const int64_t diamonds = Held("1002");
    Press(small->Btn_Self);
    CloseReward();
    EXPECT_EQ(Held("1002") - diamonds, 20) << "G028's first param2 entry";
    EXPECT_TRUE(Shown(small->Img_Claimed));
    // The press goes to the box itself, which stays clickable after the claim, so the refusal has
    // to come from the claimed state.
    Press(small->Btn_Self);
    CloseReward();
    EXPECT_EQ(Held("1002") - diamonds, 20) << "a claimed box gives nothing more";
    Press(big->Btn_Self);
    EXPECT_TRUE(Shown(big->Tip)) << "a box not yet full shows its reward";
    // With the 25 from the start this makes 55 points given, well over the 40 that the label may
    // show.
    Give("16001", 30);
    EventManager::Dispatch(EventRefreshDailyTaskPanel());
    EXPECT_EQ(panel->Txt_Score->text(), "当前:40") << "the bar stops at 40";
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
