// The reward screen: its rows, the decoration and suit tips, the close order with the flights, and the
// reward link every grant goes through.
#include "game/ui/reward/reward_ui.h"

#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "game/core/pool_manager.h"
#include "game/events/event_manager.h"
#include "game/ui/rows/reward_item.h"
#include "game/ui/ui_type.h"
#include "tests/game/ui/hud_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

using Texts = std::vector<std::string>;

class RewardTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The hooks look into the sets at the moment they are called, so a test can change
        // unlockedGroups or usedTypes between two openings and the next screen sees the new state.
        RewardUI::decorationGroupUnlocked = [this](const std::string& g) { return unlockedGroups.count(g) > 0; };
        RewardUI::decorationTypeInUse = [this](const std::string& t) { return usedTypes.count(t) > 0; };
        RewardUI::openDecorationSuit = [this](const std::string& id) { opened.push_back(id); };
        events.Listen<EventFlyingDiamond>(EventManager::Listener<EventFlyingDiamond>([this](EventFlyingDiamond& e) {
            order.push_back("diamond");
            // from and count keep only the last diamond flight, while order keeps an entry for
            // each.
            from = e.from;
            count = e.count;
        }));
        events.Listen<EventFlyingPurpleHeart>(EventManager::Listener<EventFlyingPurpleHeart>(
            [this](EventFlyingPurpleHeart&) { order.push_back("heart"); }));
        events.Listen<EventRewardUIClosed>(
            EventManager::Listener<EventRewardUIClosed>([this](EventRewardUIClosed&) { order.push_back("closed"); }));
    }
    void TearDown() override {
        // The listeners hold a pointer to this fixture, so they are dropped before the base class
        // takes the rest down.
        events.Clear();
        HudTest::TearDown();
    }
    static RewardUI* Shown() { return UIManager::GetShowInstance<RewardUI>(eUIType::RewardUI); }
    // The callback writes to the local ui by reference, so it has to run during Show or the single
    // frame after it. If no screen came up by then the result is null, which is why callers assert
    // on it first.
    RewardUI* Open(const RewardList& list, const std::string& title = "") {
        RewardUI* ui = nullptr;
        UIManager::Show<RewardUI>(eUIType::RewardUI, [&](RewardUI* r) {
            ui = r;
            if (r) r->SetData(list, title);
        });
        Frames(1);
        return ui;
    }
    static std::shared_ptr<GameItemBase> Reward(const std::string& id, int64_t n) {
        return std::shared_ptr<GameItemBase>(GameItemBase::CreateNew(id, static_cast<int32_t>(n)));
    }
    static bool Active(engine::Component* c) { return c && c->gameObject()->activeSelf(); }

    std::set<std::string> unlockedGroups, usedTypes;
    Texts opened, order;
    engine::Vector3 from;
    int count = 0;
    EventSubscriptions events;
};

TEST_F(RewardTest, AGrantShowsItsRowsAndClosingRunsTheActionThenTheFlightsThenTheClosedEvent) {
    // The strings are "id:count". Here 1002 leads to the diamond flight and 3001 to the heart
    // flight, while 1001 leaves no entry in the log.
    ItemManager::instance()->GetRewards(eOtherSource::None, std::vector<std::string>{"1002:5", "3001:2", "1001:10"},
                                        true, [this] { order.push_back("action"); });
    Frames(2);
    RewardUI* ui = Shown();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Item("1002").count.Get(), 5) << "the items are granted before the screen shows";
    ASSERT_EQ(ui->rewardItems.size(), 3u);
    for (auto& row : ui->rewardItems) {
        EXPECT_FALSE(Active(row->desc.get())) << "several rewards show no names";
        EXPECT_EQ(row->count->fontSize, 40);
    }
    EXPECT_EQ(TextOf(ui->Txt_Title.get()), "恭喜获得") << "an empty title keeps the template's";
    EXPECT_FALSE(Active(ui->Txt_DecorationTip.get()));
    Press(ui->Btn_Close.get());
    EXPECT_EQ(order, (Texts{"action", "diamond", "heart", "closed"}));
    EXPECT_EQ(from.x, static_cast<float>(engine::Screen::width / 2));
    EXPECT_EQ(from.y, static_cast<float>(engine::Screen::height / 2));
    // The flight carries 10 although 5 of item 1002 were granted, so this number is not the amount
    // of the reward.
    EXPECT_EQ(count, 10);
    Frames(60);
    EXPECT_EQ(PoolManager::Instance()->ParkedCount("RewardItem"), 3) << "several rows go back to the pool";
}

TEST_F(RewardTest, EveryWayOutRunsTheOpenersActionOnceAndTwoDiamondEntriesFlyTwice) {
    RewardUI* ui = Open({Reward("1002", 1), Reward("1002", 2)}, "签到奖励");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(TextOf(ui->Txt_Title.get()), "签到奖励");
    int actions = 0;
    ui->SetCloseEvent([&actions] { ++actions; });
    ui->OnMaskClicked();  // a tap beside the panel
    // The tap has already closed the screen, so this second Close must neither run the action
    // again nor log another "closed".
    ui->Close();
    EXPECT_EQ(actions, 1);
    // The flights follow the entries of the list, not the distinct ids: two entries of 1002 are
    // not merged into one flight.
    EXPECT_EQ(order, (Texts{"diamond", "diamond", "closed"}));
}

TEST_F(RewardTest, TwoGrantsInOneFrameShowOnOneScreenAndBothActionsRun) {
    ItemManager::instance()->GetRewards(eOtherSource::None, "1002", 3, true, [this] { order.push_back("first"); });
    ItemManager::instance()->GetRewards(eOtherSource::None, "3001", 1, true, [this] { order.push_back("second"); });
    Frames(2);
    RewardUI* ui = Shown();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->rewardItems.size(), 2u);
    Press(ui->Btn_Close.get());
    // The actions run in the order of the grants, and both come before the first flight. One
    // screen means one closed event, however many grants it shows.
    EXPECT_EQ(order, (Texts{"first", "second", "diamond", "heart", "closed"}));
}

TEST_F(RewardTest, AGrantMadeByTheCloseActionShowsOnAScreenOfItsOwn) {
    ItemManager::instance()->GetRewards(eOtherSource::None, "1002", 1, true, [this] {
        order.push_back("first");
        // This grant is made while the first screen is on its way out. It must not join that
        // screen's rows, or its action would be lost with them.
        ItemManager::instance()->GetRewards(eOtherSource::None, "3001", 1, true, [this] { order.push_back("second"); });
    });
    Frames(2);
    RewardUI* first = Shown();
    ASSERT_NE(first, nullptr);
    Press(first->Btn_Close.get());
    Frames(30);
    RewardUI* second = Shown();
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->rewardItems.size(), 1u);
    EXPECT_EQ(second->rewardItems[0]->item->id, "3001");
    Press(second->Btn_Close.get());
    // "second" is logged only after the first "closed", because it waits for its own screen to be
    // closed.
    EXPECT_EQ(order, (Texts{"first", "diamond", "closed", "second", "heart", "closed"}));
}

TEST_F(RewardTest, ASuitUnlocksItsDecorationsWhateverItsRowShows) {
    unlockedGroups = {"grp_spring"};
    RewardUI* ui = Open({Reward("SUIT1", 1)});
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->rewardItems.size(), 1u);
    RewardItem* row = ui->rewardItems[0].get();
    EXPECT_TRUE(Active(row->desc.get())) << "a single reward shows its name";
    EXPECT_FALSE(row->backgroud->activeSelf());
    EXPECT_FALSE(Active(ui->Txt_DecorationTip.get())) << "its group is unlocked: no tip";
    EXPECT_EQ(opened, Texts{"SUIT1"});
    UIManager::Close(eUIType::RewardUI);
    // The frames let the closing finish, so the next Open does not meet the old screen.
    Frames(60);

    unlockedGroups.clear();
    ui = Open({Reward("SUIT1", 1)});
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(Active(ui->Txt_DecorationTip.get()));
    EXPECT_EQ(TextOf(ui->Txt_DecorationTip.get()), "解锁春日主题后可用");
    UIManager::Close(eUIType::RewardUI);
    Frames(60);

    // The earlier openings left their entries in opened; without clearing, the last comparison
    // would see them too.
    opened.clear();
    // The plain reward sits between the two suits to show that the search goes through the whole
    // list and passes over what is not a suit.
    ui = Open({Reward("SUIT1", 1), Reward("1001", 5), Reward("SUIT2", 1)});
    ASSERT_NE(ui, nullptr);
    for (auto& r : ui->rewardItems) EXPECT_FALSE(Active(r->desc.get()));
    EXPECT_FALSE(Active(ui->Txt_DecorationTip.get()));
    EXPECT_EQ(opened, (Texts{"SUIT1", "SUIT2"})) << "suits among other rewards are unlocked too";
}

TEST_F(RewardTest, ASingleDecorationHidesItsCountAndNamesTheAreaWhenNoneOfItsTypeIsInUse) {
    RewardUI* ui = Open({Reward("D10302", 1)});
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(Active(ui->rewardItems[0]->count.get()));
    EXPECT_EQ(TextOf(ui->Txt_DecorationTip.get()), "解锁装饰区域[花园]后才可以使用这套\r\n装饰哦~");
    UIManager::Close(eUIType::RewardUI);
    Frames(60);
    // Three plain rows went back to the pool in the first test. This row had its count hidden, and
    // reusing it would carry that change into another reward.
    EXPECT_EQ(PoolManager::Instance()->ParkedCount("RewardItem"), 0) << "a single changed row is not pooled";

    // With one decoration of the type in use the tip goes away, but the count stays hidden: the
    // two do not depend on each other.
    usedTypes = {"lamp"};
    ui = Open({Reward("D10302", 1)});
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(Active(ui->rewardItems[0]->count.get()));
    EXPECT_FALSE(Active(ui->Txt_DecorationTip.get()));
    ui->ShowEmployeeTip();
    EXPECT_TRUE(Active(ui->Txt_EmployeeRepeatTip.get()));
}

// One row is enough here, since the answer of 4 comes from the width of the grid and not from the
// number of rewards.
TEST_F(RewardTest, TheGridTellsHowManyColumnsItsWidthHolds) {
    RewardUI* ui = Open({Reward("1001", 1)});
    ASSERT_NE(ui, nullptr);
    // 820 wide, no padding, cells of 200 with 30 between: the running width -200, 30, 260, 490, 720 is
    // within the width, 950 is not.
    EXPECT_EQ(ui->GetMaxCols(), 4);
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
