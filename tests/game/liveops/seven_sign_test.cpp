// The seven-day sign-in: one reward a calendar day, collected in order; the day's rows on the
// screen; the employee of day 2 hired, or paid as its repeat reward when already on the staff.
#include "offline_test_support.h"

#include "game/liveops/seven_sign_manager.h"
#include "game/liveops/ui/seven_sign_ui.h"
#include "game/staff/employee_manager.h"
#include "game/staff/ui/employee_ui.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/reward/reward_ui.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix::testing {
namespace {

using Claim = SevenSignManager::eClaim;

class SevenSign : public LiveOpsTest {
protected:
    std::pair<int, int> Days() const { return {SevenSignManager::SignDay(), SevenSignManager::ReceiveDay()}; }
    // Claims a day and lets the reward screen come and go.
    Claim Press(int day) {
        Claim c = SevenSignManager::Claim(day);
        Frames(3);
        CloseRewards();
        return c;
    }
    void CloseRewards() {
        for (const char* screen : {eUIType::RewardUI, eUIType::EmployeeGainUI})
            if (UIBase* ui = UIManager::GetShowInstance(screen)) ui->Close();
        Frames(40);
    }
};

// A new save waits on day 1; each claim is judged against the two counters.
TEST_F(SevenSign, OnlyTodaysRewardIsCollectedAndOnlyOnce) {
    EXPECT_EQ(Days(), std::make_pair(1, 0));
    const int64_t diamonds = Count("1002");
    struct Step {
        int day;
        Claim outcome;
        const char* toast;  // null: none
        std::pair<int, int> after;
    } steps[] = {
        {3, Claim::NotYet, SevenSignManager::kKeepSigning, {1, 0}},
        {1, Claim::Claimed, nullptr, {1, 1}},
        {1, Claim::AlreadyReceived, SevenSignManager::kAlreadyReceived, {1, 1}},
        {2, Claim::NotYet, SevenSignManager::kKeepSigning, {1, 1}},  // tomorrow's
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.day);
        SettleToasts();
        EXPECT_EQ(Press(s.day), s.outcome);
        std::vector<std::string> toasts = TakeToasts();
        if (s.toast) EXPECT_EQ(toasts, std::vector<std::string>{s.toast});
        else EXPECT_TRUE(toasts.empty());
        EXPECT_EQ(Days(), s.after);
    }
    EXPECT_EQ(Count("1002"), diamonds + 50) << "day 1's 50 diamonds, once";
}

// The day and its reward are on the device when the claim returns: a restart right after the
// reward screen shows neither loses the reward nor offers the day again.
TEST_F(SevenSign, AClaimIsStoredBeforeItIsShown) {
    ASSERT_EQ(SevenSignManager::Claim(1), Claim::Claimed);
    EXPECT_EQ(StoredCounters()->SevenSignReceive.Get(), 1);
    EXPECT_EQ(Stored()->PB_GameItems, LiveItems());
}

// Midnight unlocks the next day only once today's reward is collected; a day left waiting stays
// the one offered across any number of day changes, and a return after days away offers the next
// uncollected day, not a later one. Day 7 is the last.
TEST_F(SevenSign, TheDaysAdvanceOneACalendarDayWhileCollected) {
    NextDay();
    EXPECT_EQ(Days(), std::make_pair(1, 0)) << "an uncollected day 1 does not advance";
    ASSERT_EQ(Press(1), Claim::Claimed);
    NextDay();
    EXPECT_EQ(Days(), std::make_pair(2, 1));
    for (int i = 0; i < 3; ++i) NextDay();
    EXPECT_EQ(Days(), std::make_pair(2, 1)) << "three midnights with day 2 waiting";
    EXPECT_EQ(Press(3), Claim::NotYet);
    ASSERT_EQ(Press(2), Claim::Claimed);
    NextDay(4);  // away for four days: one day change when the player is back
    EXPECT_EQ(Days(), std::make_pair(3, 2));
    for (int day = 3; day <= 7; ++day) {
        SCOPED_TRACE(day);
        ASSERT_EQ(Press(day), Claim::Claimed);
        NextDay();
    }
    EXPECT_EQ(Days(), std::make_pair(7, 7));
    EXPECT_TRUE(SevenSignManager::Finished());
    NextDay();
    EXPECT_EQ(Days(), std::make_pair(7, 7));
}

// Day 2's employee: hired with the hire pop-up the first time; when already on the staff, its
// repeat reward of training manuals instead, shown with the repeated-employee tip.
TEST_F(SevenSign, DayTwoHiresTheEmployeeOrPaysItsRepeatReward) {
    const Configs::SignSevenRewardItem* row = Configs::Get_SignSevenReward("2");
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->type, 1);
    std::string id;
    int count = 0;
    SevenSignManager::SplitReward(row->reward.str(), id, count);
    for (bool alreadyHired : {false, true}) {
        SCOPED_TRACE(alreadyHired);
        Counters().SevenSignDay = 2;
        Counters().SevenSignReceive = 1;
        EmployeeData* e = EmployeeManager::GetEmployeeData(id);
        ASSERT_NE(e, nullptr) << id;
        e->unlocked = alreadyHired;
        const int64_t manuals = Count("5001");
        ASSERT_EQ(SevenSignManager::Claim(2), Claim::Claimed);
        Frames(3);
        EXPECT_TRUE(e->hired());
        if (!alreadyHired) {
            auto* gain = UIManager::GetShowInstance<EmployeeGainUI>(eUIType::EmployeeGainUI);
            ASSERT_NE(gain, nullptr) << "the staff screens show the new employee";
            EXPECT_EQ(gain->employeeId, id);
            EXPECT_EQ(Count("5001"), manuals);
        } else {
            const int repeat = e->cfg->repeatReward;
            ASSERT_GT(repeat, 0);
            EXPECT_EQ(Count("5001"), manuals + repeat);
            auto* reward = UIManager::GetShowInstance<RewardUI>(eUIType::RewardUI);
            ASSERT_NE(reward, nullptr);
            ASSERT_TRUE(reward->items && reward->items->size() == 1u);
            EXPECT_EQ(reward->items->front()->id, "5001");
            EXPECT_EQ(reward->items->front()->count.Get(), repeat);
            EXPECT_TRUE(reward->Txt_EmployeeRepeatTip->gameObject()->activeSelf());
        }
        CloseRewards();
    }
}

TEST_F(SevenSign, RewardCellsSplitIntoAnIdAndACount) {
    struct Case {
        const char* cell;
        const char* id;
        int count;
    } cases[] = {{"1002:50", "1002", 50}, {"YG201:1", "YG201", 1}, {"1001:many", "1001", 0}, {"1001", "1001", 0},
                 {"1001:5x", "1001", 0}};
    for (const Case& c : cases) {
        std::string id;
        int count = -1;
        SevenSignManager::SplitReward(c.cell, id, count);
        EXPECT_EQ(id, c.id) << c.cell;
        EXPECT_EQ(count, c.count) << c.cell;
    }
}

// The screen: the row to collect now glows and takes touches on its icon as a claim; other rows'
// icons open the item pop-up; a claim marks the row and shows the come-back-tomorrow tip.
TEST_F(SevenSign, TheScreenShowsTheDaysAndClaimsFromTheRow) {
    auto* screen = Open<SevenSignUI>(SevenSignUI::kName);
    ASSERT_NE(screen, nullptr);
    std::vector<SevenSignItem*> rows;
    rt.ForEachObject([&](engine::GameObject* g) {
        if (auto* r = g->GetComponent<SevenSignItem>()) rows.push_back(r);
    }, true);
    ASSERT_EQ(rows.size(), 7u);
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->signDay < b->signDay; });
    EXPECT_FALSE(screen->Txt_ReceiveTip->gameObject()->activeSelf());
    for (SevenSignItem* r : rows) {
        SCOPED_TRACE(r->SignDay);
        EXPECT_EQ(r->Txt_Title->text(), "第" + r->SignDay + "天");
        const bool first = r->signDay == 1;
        EXPECT_EQ(r->Img_CanReceive->activeSelf(), first);
        EXPECT_EQ(r->Trans_LightEffect->activeSelf(), first);
        EXPECT_FALSE(r->Img_HasReceive->activeSelf());
        EXPECT_EQ(r->Img_Icon->raycastTarget, !first);
    }
    EXPECT_EQ(rows[0]->Txt_Count->text(), "X50");
    EXPECT_TRUE(rows[1]->Img_EmployeeHasReceive->activeSelf());

    // Another day's icon: the item's information pop-up, no claim.
    rows[2]->Btn_GetWay->OnClicked();
    Frames(3);
    auto* popUp = UIManager::GetShowInstance<PopUpUI>(eUIType::PopUpUI);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->gameItem->id, "1001");
    popUp->Close();
    Frames(40);
    EXPECT_EQ(SevenSignManager::ReceiveDay(), 0);

    rows[0]->Btn_Click->OnClicked();
    Frames(3);
    EXPECT_EQ(SevenSignManager::ReceiveDay(), 1);
    EXPECT_TRUE(rows[0]->Img_HasReceive->activeSelf());
    EXPECT_FALSE(rows[0]->Img_CanReceive->activeSelf());
    EXPECT_TRUE(screen->Txt_ReceiveTip->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
