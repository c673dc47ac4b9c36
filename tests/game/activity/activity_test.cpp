// The order-merge activity on the sample tables (activity "103", 2026-01-01 to 2027-12-31, store
// level 1): the window rules on the manual clock, the start and the end of an activity, the order
// draw, the board's piece rules, the pouring rules, the receipt, emptying the bottle, the energy's
// catch-up, the shop and the tasks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/pointer_input.h"
#include "engine/ui/builder.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "game/activity/activity_manager.h"
#include "game/activity/activity_merge_manager.h"
#include "game/activity/ui/activity_ui.h"
#include "game/configs/config_manager.h"
#include "game/core/core.h"
#include "game/data/player_data.h"
#include "game/events/red_dot_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/tools/utils.h"
#include "game/ui/reward/reward_ui.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"
#include "tests/game/restaurant/sample_map_support.h"
#include "tests/game/ui/ui_test_support.h"

namespace {

using namespace Tolmek_HotFix;
using Texts = std::vector<std::string>;
using engine::Vector2;

// Sets up the sample tables with an empty player record and a fixed date inside the activity
// window. The activity is not started yet, so a test can set the clock and the level before
// calling Check.
class ActivityTest : public Tolmek_HotFix::testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Manager();
        ASSERT_TRUE(restaurant_test::LoadSampleTables());
        CloudPlayerData fresh;
        PlayerData::SetNewLocalData(fresh);
        for (const char* id : {"1001", "1002", "1003", "MA10301", "MA10302"})
            PlayerData::data().gameItems.push_back(GameItemBase::CreateNew(id, 0));
        // Below the sample row's level until a case raises it: nothing starts on its own.
        PlayerData::data().sensitiveData->sceneLevel = 0;
        At(engine::DateTime(2026, 7, 1, 12, 0, 0));
        RewardUI::RegisterTemplate();
        Frames(20);
    }
    void TearDown() override {
        Configs::ResetForTests();
        ConfigManager::ResetForTests();
        UITest::TearDown();
    }
    // Sets the date together with the engine time it belongs to. Without the second line the new
    // date would still be tied to an earlier moment of the engine clock.
    static void At(engine::DateTime when) {
        SimulationTimer::ServerDate = when;
        SimulationTimer::startTime = SimulationTimer::EngineNow();
    }
    static MergeOrderActivityData& Record() { return *ActivityManager::mergeOrderActivity(); }
    static ActivityMergeManager& Board() { return *ActivityMergeManager::instance(); }
    static int64_t Held(const char* id) { return ItemManager::instance()->GetItemData(id)->count.Get(); }
    static void SetHeld(const char* id, int64_t n) { ItemManager::instance()->GetItemData(id)->count = n; }
    // Looks for a part of a message, so a test need not repeat the full log text.
    bool LogHas(const std::string& part) const {
        for (const auto& l : logs)
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }
    // Raises the store level when it is too low, but does not reduce a higher one, and then lets
    // the manager start or end the activity for the current date.
    static void Check() {
        if (PlayerData::data().sensitiveData->sceneLevel < 2) PlayerData::data().sensitiveData->sceneLevel = 2;
        ActivityManager::instance()->CheckActivityStatus();
    }
    // Describes the board as "slot:id" texts in slot order, whatever the order of the pieces in
    // the record. Sorting happens on the number, so slot 10 comes after slot 9; sorted as texts,
    // "10:" would come before "2:".
    static Texts Layout() {
        std::vector<std::pair<int32_t, std::string>> at;
        for (const auto& p : Record().mergeItemDatas) at.emplace_back(p->index.Get(), p->mergeID);
        std::sort(at.begin(), at.end());
        Texts out;
        for (auto& [i, id] : at) out.push_back(std::to_string(i) + ":" + id);
        return out;
    }
    // Pieces from slot 2 on (the producers keep slots 0 and 1).
    static void Lay(const Texts& ids) {
        for (const std::string& id : ids) Board().AddMergeItem(id);
    }
};

TEST_F(ActivityTest, TheWindowOpensAtItsStartAndClosesAfterItsEndBothEndsIncluded) {
    struct Case {
        engine::DateTime now;
        bool open;
    };
    // One second on either side of both limits: the first and last seconds of the window are open,
    // their outer neighbours closed.
    const Case cases[] = {{engine::DateTime(2025, 12, 31, 23, 59, 59), false},
                          {engine::DateTime(2026, 1, 1, 0, 0, 0), true},
                          {engine::DateTime(2027, 12, 31, 23, 59, 59), true},
                          {engine::DateTime(2028, 1, 1, 0, 0, 0), false}};
    PlayerData::data().sensitiveData->sceneLevel = 1;
    for (const Case& c : cases) {
        At(c.now);
        EXPECT_EQ(ActivityManager::GetCurActivityId(), c.open ? "103" : "") << c.now.ToString("yyyy-MM-dd HH:mm:ss");
        // Despite its name the function returns true while the window is open.
        EXPECT_EQ(ActivityManager::CheckActivityIsOver("2026-01-01-00:00:00", "2027-12-31-23:59:59"), c.open);
    }
    At(engine::DateTime(2026, 7, 1, 12, 0, 0));
    PlayerData::data().sensitiveData->sceneLevel = 0;
    EXPECT_EQ(ActivityManager::GetCurActivityId(), "") << "below the row's store level";
    ActivityManager::instance()->CheckActivityStatus();
    EXPECT_EQ(Record().status, eActvityState::None);
    PlayerData::data().sensitiveData->sceneLevel = 1;
    // The event alone has to trigger the start; no direct call to CheckActivityStatus is made
    // after the level changes.
    EventManager::Dispatch(EventActivityUpdate());
    EXPECT_EQ(Record().status, eActvityState::Started) << "reaching the level starts it at once";
    EXPECT_FALSE(ActivityManager::CheckActivityIsOver("2026-01-01", "2027-12-31-23:59:59")) << "an unreadable time closes it";
}

TEST_F(ActivityTest, StartingGivesTheBoardItsProducersTasksShopAndStrengthAndTheEndTakesThemAway) {
    // Leaves 7 points from earlier, so the start can be seen to add its 100 instead of setting the
    // count: 7 + 100 = 107.
    SetHeld("MA10302", 7);
    Check();
    MergeOrderActivityData& d = Record();
    EXPECT_EQ(d.activityID, "103");
    EXPECT_TRUE(d.isPlaying);
    EXPECT_EQ(Held("MA10302"), 107) << "powerBasicMax on top of what was left";
    ASSERT_EQ(d.mergeSlotDatas.size(), 36u);
    // Two producers occupy slots 0 and 1, which leaves 34 of the 36 slots for pieces. Later tests
    // rely on slot 2 being the first free one.
    EXPECT_EQ(Layout(), (Texts{"0:MA10204", "1:MA10304"}));
    EXPECT_EQ(Board().GetEmptySlotCount(), 34);
    ASSERT_EQ(d.taskItemDatas.size(), 4u);
    EXPECT_EQ(d.taskItemDatas[0].progress.Get(), 1) << "the login task is complete from the start";
    EXPECT_EQ(d.taskItemDatas[1].progress.Get(), 0);
    ASSERT_EQ(d.activityShopItems.size(), 6u);
    EXPECT_EQ(d.activityShopItems[0].id, "301");
    EXPECT_EQ(d.activityShopItems[0].buyCount, 1);
    EXPECT_EQ(d.adTimes.Get(), 3);
    // The clock stands at noon on 1 July, so the next refresh is the following midnight.
    EXPECT_EQ(d.taskRefreshTime.Get(), Utils::ConverDateTimeToTimeStamp(engine::DateTime(2026, 7, 2, 0, 0, 0)));
    Check();
    EXPECT_EQ(Held("MA10302"), 107) << "a started activity is not started again";

    // The record survives the save.
    d.orderId = "10302";
    d.groupIds = {"MA10312"};
    auto back = MergeOrderActivityData::FromProto(d.ToProto());
    EXPECT_EQ(back->orderId, "10302");
    EXPECT_EQ(back->groupIds, Texts{"MA10312"});
    EXPECT_EQ(back->mergeItemDatas.size(), 2u);
    EXPECT_EQ(back->guideStep, "201");

    // Coins and an open screen are prepared so the end has something to take away. The end is
    // triggered by the event, one second into the first closed day.
    SetHeld("MA10301", 55);
    ASSERT_NE(Open<ActivityMergeMainUI>(eUIType::ActivityMergeMainUI), nullptr);
    At(engine::DateTime(2028, 1, 1, 0, 0, 1));
    EventManager::Dispatch(EventActivityUpdate());
    Frames(30);
    EXPECT_EQ(Record().status, eActvityState::None);
    EXPECT_TRUE(Record().mergeSlotDatas.empty());
    EXPECT_EQ(Held("MA10301"), 0);
    EXPECT_EQ(Held("MA10302"), 0);
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::ActivityMergeMainUI), nullptr) << "the activity's screens close";
}

TEST_F(ActivityTest, TheHomePanelOutsideTheWindowSaysTheActivityIsClosed) {
    At(engine::DateTime(2028, 2, 1, 0, 0, 0));
    Check();
    // The screen opens, finds no activity, shows the toast and closes itself within the 30 frames.
    Open<ActivityMergeMainUI>(eUIType::ActivityMergeMainUI);
    Frames(30);
    EXPECT_EQ(TakeToasts(), Texts{"活动尚未开启"});
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::ActivityMergeMainUI), nullptr);
}

TEST_F(ActivityTest, OrdersAreDrawnWithoutRepeatsTheGuideOrderFirst) {
    Check();
    ActivityManager& m = *ActivityManager::instance();
    m.InidMergeOrderData();
    EXPECT_EQ(Record().orderId, "10301") << "the guide's order while the guide has not begun";
    Record().hasGuide = true;
    // Starts with the guide's order already counted. Each insert fails on an id seen before, so
    // three successful draws plus 10301 cover the four rows.
    std::set<std::string> seen{"10301"};
    for (int i = 0; i < 3; ++i) {
        m.InidMergeOrderData();
        EXPECT_TRUE(seen.insert(Record().orderId).second) << "repeated " << Record().orderId;
    }
    EXPECT_EQ(seen.size(), 4u);
    m.InidMergeOrderData();
    // The list of drawn ids is emptied once the rows are used up, so the fifth draw leaves just
    // its own id in it.
    EXPECT_EQ(Record().orderRandomId.size(), 1u) << "after every row the pool starts over";
}

TEST_F(ActivityTest, ThePiecesPlaceMergeAndSortOnTheOrderRecord) {
    Check();
    MergeItemData* placed = nullptr;
    Board().AddMergeItem("MA10311", [&placed](MergeItemData* p) { placed = p; });
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->index.Get(), 2);
    EXPECT_EQ(Board().GetEmptySlotCount(), 33);
    // The callback also runs when nothing is placed and then passes null. The old pointer in
    // placed is overwritten, which is what the next check sees.
    Board().AddMergeItem("NOPE", [&placed](MergeItemData* p) { placed = p; });
    EXPECT_EQ(placed, nullptr);
    EXPECT_TRUE(LogHas("配置表不存在ID ：NOPE"));
    Lay({"MA10311", "MA10321"});
    // The first argument is merged into the second: the result MA10312 appears in slot 2 and slot
    // 3 becomes free, as the missing "3:" in the layout shows.
    ASSERT_TRUE(Board().UpgradeMergeItem(Board().PieceAt(3), Board().PieceAt(2)));
    EXPECT_EQ(Layout(), (Texts{"0:MA10204", "1:MA10304", "2:MA10312", "4:MA10321"}));
    EXPECT_FALSE(Board().UpgradeMergeItem(Board().PieceAt(4), Board().PieceAt(2))) << "no rule: both stay";
    // Sorting also closes gaps, so MA10321 moves from slot 4 to slot 3 while the producers keep
    // slots 0 and 1.
    Board().SortMergeItem();
    EXPECT_EQ(Layout(), (Texts{"0:MA10204", "1:MA10304", "2:MA10312", "3:MA10321"}));
    EXPECT_EQ(ActivityMergeManager::SortKey("MA10117"), 17);
    while (Board().GetEmptySlotCount() > 0) Board().AddMergeItem("MA10311");
    Board().AddMergeItem("MA10311", [&placed](MergeItemData* p) { placed = p; });
    EXPECT_EQ(placed, nullptr) << "a full board places nothing";
}

// Pouring and completion use different rules. PourRefusal looks at the piece's kind and the room
// left, so a drink with the wrong id may go in; IsComplete compares the ids position by position,
// so that bottle cannot be handed over.
TEST_F(ActivityTest, PouringChecksTheGroupKindsAndTheCapacity) {
    const Configs::MergeActivityOrderItem* order = Configs::instance().MergeActivityOrder().Find("10301");
    const Configs::MergeActivityOrderItem* anyKind = Configs::instance().MergeActivityOrder().Find("10303");
    ASSERT_TRUE(order && anyKind);
    auto piece = [](const char* id) { return *Configs::instance().MergeActivityMerge().Find(id); };
    const std::string wrong = "拖入的物品种类不对哦~", full = "已经放不下更多材料啦~";
    struct Case {
        const Configs::MergeActivityOrderItem* order;
        Texts poured;
        const char* piece;
        std::string refusal;
    };
    // Order 10301 takes four drinks and then a sticker. A sticker into the empty bottle is the
    // wrong kind, and so is a fifth drink after the four. With all five in, the answer changes to
    // "full". Order 10303 accepts mixed kinds and is full after four pieces.
    const Case cases[] = {
        {order, {}, "MA10321", wrong},                                                       // a sticker first
        {order, {}, "MA10313", ""},                                                          // any drink id of the kind
        {order, {"MA10311", "MA10311", "MA10311", "MA10312"}, "MA10311", wrong},             // the drinks are in
        {order, {"MA10311", "MA10311", "MA10311", "MA10312"}, "MA10322", ""},
        {order, {"MA10311", "MA10311", "MA10311", "MA10312", "MA10321"}, "MA10321", full},
        {anyKind, {"MA10321"}, "MA10321", ""},                                               // fill kind 2 takes anything
        {anyKind, {"MA10311", "MA10311", "MA10311", "MA10311"}, "MA10311", full},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActivityMergeOrderUI::PourRefusal(*c.order, c.poured, piece(c.piece)), c.refusal)
            << c.order->id << " + " << c.piece << " after " << c.poured.size();
    // This is the exact sequence for 10301. The next check swaps the second drink for MA10313,
    // which could be poured but does not complete the order.
    EXPECT_TRUE(ActivityMergeOrderUI::IsComplete(*order, {"MA10311", "MA10311", "MA10311", "MA10312", "MA10321"}));
    EXPECT_FALSE(ActivityMergeOrderUI::IsComplete(*order, {"MA10311", "MA10313", "MA10311", "MA10312", "MA10321"}))
        << "the right kinds with another id at position 2";
    EXPECT_FALSE(ActivityMergeOrderUI::IsComplete(*anyKind, {"MA10312", "MA10311", "MA10312", "MA10321"})) << "out of order";
}

class ActivityBoardTest : public ActivityTest {
protected:
    // The base set-up leaves the activity closed, so Check must run before the record is changed:
    // starting is what fills the slots and places the producers.
    void SetUp() override {
        ActivityTest::SetUp();
        Check();
        Record().hasGuide = true;  // the board after its tutorial; the tutorial's own cases clear it
        engine::Input::ResetForTests();
        Core::GameLoaded = true;  // the frame lists run
    }
    ActivityMergeOrderUI* OpenBoard() {
        auto* ui = Open<ActivityMergeOrderUI>(eUIType::ActivityMergeOrderUI);
        Frames(5);
        return ui;
    }
    // Pours through the widget of the piece in that slot. The assertion returns from this helper
    // alone, so on a missing widget the calling test goes on with the failure recorded.
    static void Pour(ActivityMergeOrderUI* ui, int32_t slot) {
        ActivityOrderMergeItem* w = ui->ItemOf(Board().PieceAt(slot));
        ASSERT_NE(w, nullptr) << slot;
        ui->Pour(w);
    }
};

TEST_F(ActivityBoardTest, ProducersSpendOneStrengthATapNeverRunOutAndAFullBoardOrNoStrengthSpendsNothing) {
    ActivityMergeOrderUI* ui = OpenBoard();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(engine::Input::multiTouchEnabled()) << "one finger on the board";
    SetHeld("MA10302", 20);
    ActivityOrderMergeItem* ice = ui->ItemOf(Board().PieceAt(0));
    ASSERT_NE(ice, nullptr);
    // 20 taps on 20 points must bring the strength to exactly 0. They add 20 pieces to the two
    // producers, hence 22.
    for (int i = 0; i < 20; ++i) ui->UseProducer(ice);
    Frames(60);
    EXPECT_EQ(Held("MA10302"), 0);
    EXPECT_EQ(Record().mergeItemDatas.size(), 22u) << "both producers stay";
    ui->UseProducer(ice);
    EXPECT_EQ(TakeToasts(), Texts{"体力不足"});
    EXPECT_NE(UIManager::GetShowInstance(eUIType::ActivitySupplyUI), nullptr);
    UIManager::Close(eUIType::ActivitySupplyUI);
    // Strength is available now, so the full board is the one reason for the refusal, and the 30
    // points must remain.
    SetHeld("MA10302", 30);
    while (Board().GetEmptySlotCount() > 0) Board().AddMergeItem("MA10311");
    ui->UseProducer(ice);
    EXPECT_EQ(TakeToasts(), Texts{"面板已满~"});
    EXPECT_EQ(Held("MA10302"), 30);
    ui->Close();
    Frames(40);
    EXPECT_TRUE(engine::Input::multiTouchEnabled()) << "closing the board gives the other screens their fingers back";
    auto reports = Reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().first, "merge_camping_complete");
    // The report sent on closing counts the 20 points really spent. The two refused taps do not
    // appear in it.
    EXPECT_EQ(reports.back().second["total_strength"], 20);
}

TEST_F(ActivityBoardTest, AProducerWhoseProductHasNoRowSpendsNothing) {
    ActivityMergeOrderUI* ui = OpenBoard();
    ASSERT_NE(ui, nullptr);
    SetHeld("MA10302", 5);
    ActivityOrderMergeItem* ice = ui->ItemOf(Board().PieceAt(0));
    ASSERT_NE(ice, nullptr);
    // Works on a copy of the configuration row, so the shared table keeps its real product for
    // other tests.
    auto broken = *ice->cfg;
    broken.product = {ConfigString("MA19999:1")};
    ice->cfg = &broken;
    ui->UseProducer(ice);
    EXPECT_EQ(Held("MA10302"), 5);
    EXPECT_EQ(ui->track_total_strength, 0);
    EXPECT_EQ(Record().mergeItemDatas.size(), 2u);
    // The copy lives in this function. The widget outlives it until teardown, so it must not keep
    // the address.
    ice->cfg = nullptr;
}

TEST_F(ActivityBoardTest, AFilledBottleIsReceivedForCoinsAndTheNextOrderIsPickedAtOnce) {
    // Fills slots 2 to 7 in this order: three MA10311, then MA10312, MA10321 and MA10313. The slot
    // numbers poured below depend on it.
    Lay({"MA10311", "MA10311", "MA10311", "MA10312", "MA10321", "MA10313"});
    // The order is set before the board opens, because the board keeps an order it finds on the
    // record.
    Record().orderId = "10301";
    Record().orderRandomId = {"10301"};
    ActivityMergeOrderUI* ui = OpenBoard();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Record().orderId, "10301");
    Pour(ui, 2);
    Pour(ui, 7);  // another drink id where the order wants MA10311
    Frames(30);
    EXPECT_EQ(Record().groupIds, (Texts{"MA10311", "MA10313"}));
    ActivityOrderMergeDelUI* del = Open<ActivityOrderMergeDelUI>(eUIType::ActivityOrderMergeDelUI);
    ASSERT_NE(del, nullptr);
    // Emptying returns the two pieces to the free slots 2 and 7 in the order they were poured, so
    // slot 2 holds MA10311 again. Slots 2 to 6 then match the order exactly.
    del->OnClearClicked();
    Frames(30);
    EXPECT_TRUE(Record().groupIds.empty());
    EXPECT_EQ(Record().orderId, "10301") << "the order stays";
    for (int32_t slot : {2, 3, 4, 5, 6}) Pour(ui, slot);
    Frames(30);
    EXPECT_TRUE(ui->Btn_Receive->gameObject()->activeSelf());
    SetHeld("MA10301", 0);
    ui->OnReceiveClicked();
    // Two frames are far too few for the customer to walk off, which shows that the next order
    // does not wait for that.
    Frames(2);
    EXPECT_EQ(Held("MA10301"), 40);
    EXPECT_TRUE(Record().groupIds.empty());
    EXPECT_FALSE(Record().orderId.empty());
    EXPECT_NE(Record().orderId, "10301") << "the next order is drawn before the customer has left";
    EXPECT_FALSE(ui->Btn_Receive->gameObject()->activeSelf());
    // A second press finds an empty bottle. It must not pay the 40 coins again.
    ui->OnReceiveClicked();
    EXPECT_EQ(Held("MA10301"), 40) << "an empty bottle receives nothing";
}

TEST_F(ActivityBoardTest, EmptyingGivesThePiecesBackInOrderAndPaysWhatAFullBoardCannotTake) {
    Record().orderId = "10301";
    Record().groupIds = {"MA10311", "MA10312", "MA10313", "MA10311", "MA10321"};
    while (Board().GetEmptySlotCount() > 3) Board().AddMergeItem("MA10314");
    // Read after filling, so the difference at the end comes from the two pieces without a slot,
    // MA10311 and MA10321, at one coin each.
    const int64_t coins = Held("MA10301");
    ActivityOrderMergeDelUI* del = Open<ActivityOrderMergeDelUI>(eUIType::ActivityOrderMergeDelUI);
    ASSERT_NE(del, nullptr);
    del->OnClearClicked();
    Frames(30);
    EXPECT_EQ(Board().PieceAt(33)->mergeID, "MA10311");
    EXPECT_EQ(Board().PieceAt(34)->mergeID, "MA10312");
    EXPECT_EQ(Board().PieceAt(35)->mergeID, "MA10313");
    EXPECT_EQ(Held("MA10301"), coins + 1 + 1) << "the backItem of the last two";
    EXPECT_NE(UIManager::GetShowInstance(RewardUI::kName), nullptr) << "on one reward screen";
    EXPECT_TRUE(Record().groupIds.empty());
}

TEST_F(ActivityBoardTest, TheBottleDrawsPouredLayersAndTheNextLayersMarker) {
    Record().orderId = "10301";
    Record().groupIds = {"MA10311", "MA10311"};
    ActivityMergeOrderUI* ui = OpenBoard();
    ASSERT_NE(ui, nullptr);
    auto* bottle = ui->Trans_Region->gameObject()->GetComponent<ActivityBottleItem>();
    ASSERT_NE(bottle, nullptr);
    // The bottle draws from groupIds, and the test changes that list directly, so it has to ask
    // for a new drawing after each change.
    bottle->RenderContent();
    // Accepts null, so a layer that does not exist counts as not shown instead of crashing the
    // test.
    auto on = [](engine::GameObject* g) { return g && g->activeSelf(); };
    EXPECT_TRUE(on(bottle->Layer(0)) && on(bottle->Layer(1)));
    EXPECT_FALSE(on(bottle->Layer(2)) || on(bottle->Layer(3)));
    EXPECT_FALSE(on(bottle->Marker(0)) || on(bottle->Marker(1)));
    // With two of four layers poured, markers 2 and 3 remain. Marker 2 shows its second child
    // because it is next, marker 3 its first.
    ASSERT_TRUE(on(bottle->Marker(2)) && on(bottle->Marker(3)));
    EXPECT_TRUE(on(bottle->Marker(2)->transform()->GetChild(1)->gameObject())) << "the next layer's marker";
    EXPECT_TRUE(on(bottle->Marker(3)->transform()->GetChild(0)->gameObject()));
    auto* page = bottle->Trans_FuPage->gameObject()->GetComponent<engine::Image>();
    EXPECT_FALSE(page->enabled()) << "the first group is not complete";
    // All four drinks are in, so the page for the sticker lights up. It goes dark again once
    // MA10321 is poured.
    Record().groupIds = {"MA10311", "MA10311", "MA10311", "MA10312"};
    bottle->RenderContent();
    EXPECT_TRUE(page->enabled()) << "waiting for its sticker";
    Record().groupIds.push_back("MA10321");
    bottle->RenderContent();
    EXPECT_FALSE(page->enabled());
}

TEST_F(ActivityBoardTest, TheStrengthWidgetCreditsTheTimeAwayAtTheActivitysPace) {
    constexpr double kBase = 1.8e12;
    // Ties real time to the test clock in milliseconds, so running frames also moves the time the
    // widget works with.
    Utils::SetRealTimeSource([this] { return kBase + rt.time() * 1000.0; });
    engine::GameObject* canvas = engine::ui::RootCanvas("StrengthCanvas").go();
    SetHeld("MA10302", 10);
    // powerUpTime 120 s: 100 s were left to the next point, 150 s have passed.
    Record().EndGameTime = Utils::GetCurTimestamp() - 150 * 1000.0;
    Record().ExitGameEnergyTime = 100;
    engine::GameObject* g = engine::Templates::Instantiate(ActivityStrengthItem::kTemplate, canvas->transform());
    auto* w = g ? g->GetComponent<ActivityStrengthItem>() : nullptr;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Held("MA10302"), 11);
    EXPECT_EQ(w->strengthLimit, 100);
    EXPECT_EQ(w->surPlusTime, 70);
    // 690 frames of 0.1 s are 69 s, just short of the 70 s left, so no point yet. The next 100
    // frames bring it to 79 s and the point arrives.
    Frames(690, 0.1f);
    EXPECT_EQ(Held("MA10302"), 11);
    Frames(100, 0.1f);
    EXPECT_EQ(Held("MA10302"), 11 + 1) << "one more point some 70 s later";
    SetHeld("MA10302", 100);
    Frames(10, 0.1f);
    EXPECT_TRUE(Record().StrengthRecover.Get());
}

TEST_F(ActivityBoardTest, TheTaskTabClaimsACompleteTaskOnceAndTheShopSellsForCoins) {
    ActivityMergeMainUI* home = Open<ActivityMergeMainUI>(eUIType::ActivityMergeMainUI);
    ASSERT_NE(home, nullptr);
    Frames(5);
    EXPECT_TRUE(ActivityManager::HasTaskToReceive());
    // The dot keeps its last state, so it is updated before it is read. Without that a changed
    // strength would not show.
    auto dot = [] {
        RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::MergeActivity_Merge);
        return RedDotManager::instance()->Find(eRedDotDefine::MergeActivity_Merge)->redDotActive;
    };
    SetHeld("MA10302", 49);
    // Clears the time stamp so no time away is credited, and the dot depends on the held strength
    // alone: off at 49, on at 50.
    Record().EndGameTime = 0;
    EXPECT_FALSE(dot()) << "49 strength";
    SetHeld("MA10302", 50);
    EXPECT_TRUE(dot()) << "50 strength";
    SetHeld("MA10302", 48);
    // 48 is below the limit, so the dot can light up only if the points earned while away are
    // added to the held ones.
    Record().EndGameTime = Utils::GetCurTimestamp() - 960 * 1000.0;
    EXPECT_TRUE(dot()) << "two points earned since the stamp";
    auto* row = home->taskPanel->Trans_TaskItems->transform()->GetChild(0)->gameObject()->GetComponent<ActivityTaskItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->fullfilled);
    const int64_t coins = Held("MA10301");
    // The two calls without a frame between them imitate a double tap: the task must be marked as
    // received in the first call, not after the reward screen.
    row->OnReceiveClicked();
    row->OnReceiveClicked();
    Frames(5);
    EXPECT_EQ(Held("MA10301"), coins + 20) << "once";
    EXPECT_TRUE(Record().taskItemDatas[0].isReceive);
    EXPECT_FALSE(ActivityManager::HasTaskToReceive());
    UIManager::Close(RewardUI::kName);
    Frames(30);

    home->OnShopPanelClicked();
    Frames(2);
    EXPECT_TRUE(home->shopPanel->gameObject()->activeSelf());
    EXPECT_FALSE(home->taskPanel->gameObject()->activeSelf());
    engine::Transform* rows = home->shopPanel->Trans_ShopItems->transform();
    // The record has six entries, and the box at index 0 has its own button. Row 0 here is
    // therefore entry 1 of the record.
    ASSERT_EQ(rows->childCount(), 5) << "every entry after the box";
    auto* diamonds = rows->GetChild(0)->gameObject()->GetComponent<ActivityShopItem>();
    // One coin below the price of 80 gives a toast and sells nothing. With exactly 80 the purchase
    // goes through and leaves 0.
    SetHeld("MA10301", 79);
    diamonds->OnBuyClicked();
    EXPECT_EQ(TakeToasts().size(), 1u) << "not enough coins";
    SetHeld("MA10301", 80);
    SetHeld("1002", 0);
    diamonds->OnBuyClicked();
    Frames(5);
    EXPECT_EQ(Held("MA10301"), 0);
    EXPECT_EQ(Held("1002"), 20);
    EXPECT_EQ(Record().activityShopItems[1].buyCount, 2);
    // The decoration box: one decoration of the box, or its repeat reward once all are owned.
    UIManager::Close(RewardUI::kName);
    Frames(30);
    // Exactly the price of the box, so the count drops to 0. The single copy is then gone, and the
    // second attempt must leave the 300 coins alone.
    SetHeld("MA10301", 300);
    home->shopPanel->OnBuyClicked();
    Frames(5);
    EXPECT_EQ(Held("MA10301"), 0);
    EXPECT_EQ(Record().activityShopItems[0].buyCount, 0);
    EXPECT_NE(UIManager::GetShowInstance(RewardUI::kName), nullptr);
    EXPECT_TRUE(LogHas("活动礼盒")) << "a decoration or its repeat reward";
    SetHeld("MA10301", 300);
    home->shopPanel->OnBuyClicked();
    EXPECT_EQ(Held("MA10301"), 300) << "sold out";
    // A restock at midnight refills the entries that restock; the box does not.
    Record().activityShopItems[0].buyCount = 0;
    // Entry 1 goes from 2 back to its full 3, while the box stays sold out at 0.
    ActivityManager::instance()->ResetActivityShop();
    EXPECT_EQ(Record().activityShopItems[1].buyCount, 3);
    EXPECT_EQ(Record().activityShopItems[0].buyCount, 0);
    // Task reports add to the activity's tasks of that kind; a reset clears them.
    ActivityManager::instance()->UpdateTaskProgress(3, 4);
    EXPECT_EQ(Record().taskItemDatas[1].progress.Get(), 4);
    ActivityManager::instance()->ResetActivityTask();
    EXPECT_EQ(Record().taskItemDatas[1].progress.Get(), 0);
    // The login task returns to complete but unclaimed, so its reward can be taken again after the
    // reset.
    EXPECT_EQ(Record().taskItemDatas[0].progress.Get(), 1);
    EXPECT_FALSE(Record().taskItemDatas[0].isReceive);
}

// The tutorial of a first visit, played with the mouse through the event system.
class ActivityGuideTest : public ActivityBoardTest {
protected:
    // Undoes the finished tutorial of the base set-up. The event system is needed because these
    // tests send pointer input instead of calling the handlers, and 50 points cover the producer
    // taps.
    void SetUp() override {
        ActivityBoardTest::SetUp();
        Record().hasGuide = false;
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        SetHeld("MA10302", 50);
    }
    static Vector2 Pos(engine::Component* c) { return kitchen_test::ScreenPoint(c); }
    // Looks the widget up anew on each call, because pieces move and widgets change parent between
    // steps. A missing piece is recorded as a failure and gives the origin.
    Vector2 SlotAt(ActivityMergeOrderUI* ui, int32_t slot) {
        ActivityOrderMergeItem* w = ui->ItemOf(Board().PieceAt(slot));
        EXPECT_NE(w, nullptr) << "no piece in slot " << slot;
        return w ? Pos(w) : Vector2{};
    }
    void Tap(Vector2 at) { kitchen_test::TapPointer(at, [this](int n) { Frames(n); }, 20); }
    void Drag(Vector2 from, Vector2 to) { kitchen_test::DragPointer(from, to, [this](int n) { Frames(n); }); }
    // The one panel shown, 201 .. 210, or 0.
    static int Shown(ActivityMergeOrderUI* ui) {
        int shown = 0;
        for (int p = 201; p <= 210; ++p)
            if (ui->GuidePanel(p)->gameObject()->activeSelf()) shown = shown ? -1 : p;
        return shown;
    }
    // A lifted object hangs under the panel's node rather than its usual parent, which draws it
    // above the mask.
    static bool LiftedInto(ActivityMergeOrderUI* ui, engine::Component* c, int panel) {
        return c && c->transform()->parent() == ui->GuidePanel(panel)->transform();
    }
};

TEST_F(ActivityGuideTest, TheTenStepsRunWithRealTapsAndDragsAndEndWithTheHelpScreen) {
    ActivityMergeOrderUI* ui = OpenBoard();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Record().orderId, "10301") << "the tutorial's order";
    EXPECT_TRUE(ui->Trans_Enable->gameObject()->activeSelf()) << "nothing is touched while the customer walks in";
    EXPECT_EQ(Shown(ui), 0);
    Frames(180);  // 2 s of walking, then the first text is typed
    ASSERT_EQ(Shown(ui), 201);
    EXPECT_EQ(Record().guideStep, "201");
    const Vector2 centre = Pos(ui->GuidePanel(201));
    Tap(centre);
    EXPECT_EQ(Shown(ui), 202);
    EXPECT_EQ(Record().guideStep, "202");
    Frames(60);
    Tap(centre);
    EXPECT_EQ(Shown(ui), 203);
    Frames(60);
    ActivityOrderMergeItem* ice = ui->ItemOf(Board().PieceAt(0));
    ASSERT_TRUE(LiftedInto(ui, ice, 203)) << "the ice box above the mask";
    EXPECT_FALSE(ice->isDrag) << "producers stay put during the tutorial";
    const Vector2 iceAt = Pos(ice);
    // The first tap selects the producer and the other five each make a drink. They fill slots 2
    // to 6, which the following drags rely on.
    for (int i = 0; i < 6; ++i) Tap(iceAt);  // a tap to select, five to make drinks
    Frames(40);
    EXPECT_EQ(Record().guideStep, "204");
    EXPECT_EQ(Shown(ui), 204);
    EXPECT_EQ(ui->clickTime, 5);
    EXPECT_EQ(Layout(), (Texts{"0:MA10204", "1:MA10304", "2:MA10311", "3:MA10311", "4:MA10311", "5:MA10311", "6:MA10311"}));
    EXPECT_EQ(ice->transform()->parent(), ui->SlotObject(0)->transform()) << "put back under its slot";
    EXPECT_TRUE(ui->Finger(204)->gameObject()->activeSelf());
    Frames(60);
    ASSERT_TRUE(LiftedInto(ui, ui->Trans_Region.get(), 204));
    const Vector2 bottle = Pos(ui->Trans_Region.get());
    // A drop beside the target goes back with a hint.
    TakeToasts();
    Drag(SlotAt(ui, 2), centre + Vector2{0, 300});
    EXPECT_EQ(TakeToasts(), Texts{"请拖拽至目标处"});
    EXPECT_TRUE(Record().groupIds.empty());
    // Pours three of the five drinks. Slots 5 and 6 keep theirs for the merge step, and the finger
    // moves on to the next piece after each pour.
    for (int32_t slot : {2, 3, 4}) {
        ActivityOrderMergeItem* piece = ui->ItemOf(Board().PieceAt(slot));
        EXPECT_TRUE(LiftedInto(ui, piece, 204)) << "the finger's piece is lifted: slot " << slot;
        Drag(SlotAt(ui, slot), bottle);
    }
    EXPECT_EQ(Record().groupIds.size(), 3u);
    EXPECT_EQ(Record().guideStep, "205");
    EXPECT_EQ(Shown(ui), 205);
    EXPECT_EQ(ui->Trans_Region->transform()->parent(), ui->orgRegionParent->transform()) << "the bottle is put back";
    Frames(60);
    ASSERT_TRUE(LiftedInto(ui, ui->ItemOf(Board().PieceAt(5)), 205) && LiftedInto(ui, ui->ItemOf(Board().PieceAt(6)), 205));
    // The dragged piece from slot 5 merges into slot 6, so MA10312 lies where the drag ended.
    Drag(SlotAt(ui, 5), SlotAt(ui, 6));
    EXPECT_EQ(Board().PieceAt(6)->mergeID, "MA10312") << "merged";
    EXPECT_EQ(Record().guideStep, "206");
    Frames(60);
    // The merged drink is the fourth and last drink of order 10301. What remains is the sticker
    // from the producer in slot 1.
    Drag(SlotAt(ui, 6), bottle);
    EXPECT_EQ(Record().groupIds.size(), 4u);
    EXPECT_EQ(Record().guideStep, "207");
    Frames(60);
    ActivityOrderMergeItem* paper = ui->ItemOf(Board().PieceAt(1));
    ASSERT_TRUE(LiftedInto(ui, paper, 207));
    // One tap selects and the second produces. Slot 2 is the lowest free slot after the pours, so
    // the sticker lands there.
    Tap(Pos(paper));
    Tap(Pos(paper));
    Frames(60);
    EXPECT_EQ(Record().guideStep, "208") << "the sticker has landed";
    EXPECT_EQ(Board().PieceAt(2)->mergeID, "MA10321");
    Frames(60);
    Drag(SlotAt(ui, 2), bottle);
    EXPECT_EQ(Record().guideStep, "209");
    Frames(60);
    ASSERT_TRUE(LiftedInto(ui, ui->Btn_Receive.get(), 209));
    const int64_t coins = Held("MA10301");
    Tap(Pos(ui->Btn_Receive.get()));
    EXPECT_EQ(Held("MA10301"), coins + 40);
    EXPECT_NE(Record().orderId, "10301") << "the next order is an ordinary draw";
    EXPECT_EQ(ui->Btn_Receive->transform()->parent(), ui->orgRegionParent->transform());
    Frames(40);
    EXPECT_EQ(Record().guideStep, "210");
    EXPECT_EQ(Shown(ui), 210);
    // The last panel is up but the tutorial does not yet count as finished. The flag is set by the
    // closing tap, which also opens the help.
    EXPECT_FALSE(Record().hasGuide);
    Frames(60);
    Tap(centre);
    EXPECT_TRUE(Record().hasGuide);
    EXPECT_EQ(Shown(ui), 0);
    EXPECT_FALSE(ui->Trans_Enable->gameObject()->activeSelf());
    EXPECT_NE(UIManager::GetShowInstance(eUIType::ActivityExplainUI), nullptr) << "the help opens at the end";
    // Fetched again rather than reusing the earlier pointer, since the end of the tutorial
    // replaces the widgets. The new one must be draggable and sit under its slot.
    ActivityOrderMergeItem* again = ui->ItemOf(Board().PieceAt(0));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isDrag) << "widgets made after the tutorial can be dragged";
    EXPECT_EQ(again->transform()->parent(), ui->SlotObject(0)->transform());
}

// The saved step decides: "201" means nothing was done yet, so the tutorial starts from the
// beginning, even if its order had been drawn. A later step such as "205" is not continued; the
// tutorial is marked as done and the producers can be moved.
TEST_F(ActivityGuideTest, AfterARestartATutorialNotBegunStartsAndOneLeftHalfwayIsNotResumed) {
    struct Case {
        const char* what;
        bool hasGuide;
        const char* step;
        const char* order;  // left on the record
        int firstPanel;     // shown once the customer is in place; 0 for none
        bool hasGuideAfter;
    } cases[] = {
        {"never opened", false, "201", "", 201, false},
        {"left while the first customer walked in", false, "201", "10301", 201, false},
        {"left at step 5", false, "205", "10301", 0, true},
        {"finished", true, "210", "10302", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Record().hasGuide = c.hasGuide;
        Record().guideStep = c.step;
        Record().orderId = c.order;
        // A restart: the record goes through the save text and is read back.
        Record().Serialize();
        const std::string text = PlayerData::data().PB_MergeOrderActivityData;
        MergeOrderActivityData::DeSerialize(text, false);
        EXPECT_EQ(Record().guideStep, c.step);
        ActivityMergeOrderUI* ui = OpenBoard();
        ASSERT_NE(ui, nullptr);
        // Long enough for the customer to walk in and for a first panel to appear, so a 0 here
        // means that none was going to.
        Frames(200);
        EXPECT_EQ(Shown(ui), c.firstPanel);
        EXPECT_EQ(Record().hasGuide, c.hasGuideAfter);
        EXPECT_EQ(ui->ItemOf(Board().PieceAt(0))->isDrag, c.hasGuideAfter) << "the producers are held only by a running tutorial";
        // The board has to be fully closed before the next case, so that its opening looks at the
        // new record from the start.
        ui->Close();
        Frames(40);
    }
}

}  // namespace
