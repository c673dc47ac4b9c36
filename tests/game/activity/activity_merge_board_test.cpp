// The older merge activity's board, opened by its registered name on the sample tables: it shows and
// changes the same record, its introduction gives one raw bag per player, the product button, the
// producers and the exchange of level-6 pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/input.h"
#include "game/activity/activity_manager.h"
#include "game/activity/ui/activity_merge_ui.h"
#include "game/activity/ui/activity_ui.h"
#include "game/configs/config_manager.h"
#include "game/core/core.h"
#include "game/data/player_data.h"
#include "game/managers/item_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"
#include "tests/game/restaurant/sample_map_support.h"
#include "tests/game/ui/ui_test_support.h"

namespace {

using namespace Tolmek_HotFix;
using Texts = std::vector<std::string>;

// Holds the steps shared by the board tests: sample tables, a fresh player record and helpers that
// open the board with or without its introduction.
class ActivityMergeBoardTest : public Tolmek_HotFix::testing::UITest {
protected:
    // The item entries are created with count 0, and the helpers below look them up by id. A
    // failed table load ends the set-up and gtest then skips the test body. Store level 0 is below
    // the order activity's row, so that activity does not start by itself.
    void SetUp() override {
        UITest::SetUp();
        Manager();
        ASSERT_TRUE(restaurant_test::LoadSampleTables());
        CloudPlayerData fresh;
        PlayerData::SetNewLocalData(fresh);
        for (const char* id : {"1001", "1002", "1003", "MA10101", "MA10102", "MA10301", "MA10302"})
            PlayerData::data().gameItems.push_back(GameItemBase::CreateNew(id, 0));
        PlayerData::data().sensitiveData->sceneLevel = 0;
        engine::Input::ResetForTests();
        Core::GameLoaded = true;
        Frames(5);
    }
    void TearDown() override {
        Configs::ResetForTests();
        ConfigManager::ResetForTests();
        UITest::TearDown();
    }
    static int64_t Held(const char* id) { return ItemManager::instance()->GetItemData(id)->count.Get(); }
    // Changes the count without telling the board. A test that reads the displayed number must
    // dispatch EventRefreshActivityStuff afterwards.
    static void SetHeld(const char* id, int64_t n) { ItemManager::instance()->GetItemData(id)->count = n; }
    static MergeActivityData& Record() { return *ActivityManager::mergeActivity(); }
    ActivityMergeUI* OpenBoard() {
        auto* ui = Open<ActivityMergeUI>(eUIType::ActivityMergeUI);
        Frames(5);
        return ui;
    }
    // Opens the board and finishes its introduction with the first tap.
    ActivityMergeUI* OpenPastGuide() {
        // The opening gift is removed before the first tap. The tap then ends the introduction
        // without placing a piece, but raises the shortage toast and the supply screen. Both are
        // cleared here, so a test starts with an empty board, no bags and no pending toast.
        ActivityMergeUI* ui = OpenBoard();
        if (!ui) return nullptr;
        Frames(120);  // the hint is typed out
        SetHeld("MA10102", 0);
        EventManager::Dispatch(EventRefreshActivityStuff());
        ui->OnProductClicked();
        TakeToasts();
        UIManager::Close(eUIType::ActivitySupplyUI);
        Frames(30);
        return ui;
    }
    // Adds the piece straight to the board data, then renders so that it gets a widget for ItemOf
    // to find. The result stays null if the callback delivers no piece, so callers assert on it
    // first. The record owns the piece, and the pointer is good until the piece leaves the board.
    static MergeItemData* Put(ActivityMergeUI* ui, const std::string& id) {
        MergeItemData* placed = nullptr;
        ui->Board().AddMergeItem(id, [&placed](MergeItemData* p) { placed = p; });
        ui->RenderMergeItems();
        return placed;
    }
};

TEST_F(ActivityMergeBoardTest, TheBoardShowsAndChangesTheSameRecordAndLeavesTheOrderActivityAlone) {
    ActivityMergeUI* ui = OpenPastGuide();
    ASSERT_NE(ui, nullptr);
    // The cast makes both sides the same pointer type, so the comparison is about the object's
    // identity.
    EXPECT_EQ(ui->record(), static_cast<ActivityRecordBase*>(&Record()));
    EXPECT_EQ(Record().mergeSlotDatas.size(), 36u) << "an unfilled record gets its slots";
    // Taken as a baseline: if the two activities shared a board, the placements and the merge
    // below would change this number.
    const size_t orderPieces = ActivityManager::mergeOrderActivity()->mergeItemDatas.size();

    SetHeld("MA10102", 2);
    ui->OnProductClicked();
    Frames(40);
    ASSERT_EQ(Record().mergeItemDatas.size(), 1u) << "the piece lands in the record the board shows";
    EXPECT_EQ(Held("MA10102"), 1);
    EXPECT_NE(ui->ItemOf(Record().mergeItemDatas[0].get()), nullptr) << "and the board shows it";
    EXPECT_EQ(ActivityManager::mergeOrderActivity()->mergeItemDatas.size(), orderPieces);

    // Pieces and slot flags are separate data. Clearing the pieces alone would leave slots marked
    // as taken.
    Record().mergeItemDatas.clear();
    for (auto& s : Record().mergeSlotDatas) s.hasAnything = false;
    MergeItemData* a = Put(ui, "MA10111");
    MergeItemData* b = Put(ui, "MA10111");
    ASSERT_TRUE(a && b);
    // Two MA10111 become one MA10112, so the record goes from two pieces to one. The render
    // afterwards gives the result its widget.
    EXPECT_TRUE(ui->Board().UpgradeMergeItem(a, b));
    ui->RenderMergeItems();
    ASSERT_EQ(Record().mergeItemDatas.size(), 1u);
    EXPECT_EQ(Record().mergeItemDatas[0]->mergeID, "MA10112");
    EXPECT_NE(ui->ItemOf(Record().mergeItemDatas[0].get()), nullptr);
    EXPECT_EQ(ActivityManager::mergeOrderActivity()->mergeItemDatas.size(), orderPieces);
}

TEST_F(ActivityMergeBoardTest, TheIntroductionGivesOneRawBagEvenWhenTheBoardIsClosedBeforeItsFirstTap) {
    ActivityMergeUI* ui = OpenBoard();
    ASSERT_NE(ui, nullptr);
    // The bag is given on opening, not on the tap. That is why closing early and opening again
    // must not add another.
    EXPECT_EQ(Held("MA10102"), 1);
    EXPECT_TRUE(ui->Trans_Guide->gameObject()->activeSelf());
    // During the introduction the button is moved under the guide's own node, and the first
    // accepted tap has to move it back.
    EXPECT_EQ(ui->Btn_Product->transform()->parent(), ui->Trans_Guide->transform());
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    // This early tap must neither use up the bag nor finish the introduction, or the second
    // opening would find it done.
    ui->OnProductClicked();
    EXPECT_TRUE(Record().mergeItemDatas.empty()) << "no tap until the hint is typed out";
    ui->Close();
    Frames(40);
    EXPECT_TRUE(engine::Input::multiTouchEnabled());

    ui = OpenBoard();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Held("MA10102"), 1) << "a second opening before the first tap gives nothing more";
    EXPECT_TRUE(ui->Trans_Guide->gameObject()->activeSelf());
    Frames(120);
    EXPECT_EQ(ui->Txt_GuideContent->text(), ActivityMergeUI::kGuideText);
    ui->OnProductClicked();
    Frames(40);
    EXPECT_TRUE(ActivityMergeUI::GuideDone());
    EXPECT_FALSE(ui->Trans_Guide->gameObject()->activeSelf());
    EXPECT_NE(ui->Btn_Product->transform()->parent(), ui->Trans_Guide->transform());
    EXPECT_EQ(Record().mergeItemDatas.size(), 1u);
    EXPECT_EQ(Held("MA10102"), 0);
    ui->Close();
    Frames(40);
    // With the introduction finished, a third opening grants nothing: the count stays at 0 after
    // the only bag was spent.
    ASSERT_NE(OpenBoard(), nullptr);
    EXPECT_EQ(Held("MA10102"), 0);
}

TEST_F(ActivityMergeBoardTest, TheProductButtonNeedsABagAndRoomAndAQuickSecondTapPlacesAtOnce) {
    ActivityMergeUI* ui = OpenPastGuide();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->Txt_MergeStuff->text(), "<color=#992e27>0</color>");
    EXPECT_TRUE(Record().mergeItemDatas.empty()) << "no bag, nothing placed";
    ui->OnProductClicked();
    EXPECT_EQ(TakeToasts(), Texts{"原料袋不足，请补充料袋"});
    EXPECT_NE(UIManager::GetShowInstance(eUIType::ActivitySupplyUI), nullptr);
    UIManager::Close(eUIType::ActivitySupplyUI);
    Frames(30);

    SetHeld("MA10102", 5);
    EventManager::Dispatch(EventRefreshActivityStuff());
    EXPECT_EQ(ui->Txt_MergeStuff->text(), "<color=#80472A>5</color>");
    // Lets enough time pass that the tap from the shortage check no longer counts as the first of
    // a quick pair.
    Frames(60);
    ui->OnProductClicked();
    EXPECT_TRUE(Record().mergeItemDatas.empty()) << "a first tap places after 0.25 s";
    // 18 frames of 1/60 s make 0.3 s: past the 0.25 s delay, so the first piece has landed, yet
    // within the 0.5 s in which the next tap counts as quick.
    Frames(18, 1.0f / 60);  // 0.3 s later
    EXPECT_EQ(Record().mergeItemDatas.size(), 1u);
    ui->OnProductClicked();
    EXPECT_EQ(Record().mergeItemDatas.size(), 2u) << "a tap within 0.5 s places at once";
    EXPECT_EQ(ui->animSpeed, 2.0f);
    Frames(60);
    EXPECT_EQ(ui->animSpeed, 1.0f);
    EXPECT_TRUE(ui->isIdle);

    while (ui->Board().GetEmptySlotCount() > 0) ui->Board().AddMergeItem("MA10111");
    // Filling the board directly costs no bags, so the count read here is what the refused tap
    // must leave untouched.
    const int64_t bags = Held("MA10102");
    ASSERT_EQ(ui->Board().GetEmptySlotCount(), 0);
    SettleToasts();
    ui->OnProductClicked();
    EXPECT_EQ(TakeToasts(), Texts{"面板容量不足~"});
    EXPECT_EQ(Held("MA10102"), bags);
}

TEST_F(ActivityMergeBoardTest, LevelSixPiecesAreExchangedForTheirRewardAndOthersGoBack) {
    ActivityMergeUI* ui = OpenPastGuide();
    ASSERT_NE(ui, nullptr);
    MergeItemData* top = Put(ui, "MA10116");
    MergeItemData* five = Put(ui, "MA10115");
    ASSERT_TRUE(top && five);
    ActivityMergeItem* fiveWidget = ui->ItemOf(five);
    ASSERT_NE(fiveWidget, nullptr);
    // MA10115 is one level too low. The refusal has to leave both pieces on the board and the
    // coins at 0.
    EXPECT_FALSE(fiveWidget->Exchange());
    EXPECT_EQ(Record().mergeItemDatas.size(), 2u);
    EXPECT_EQ(Held("MA10101"), 0);

    ActivityMergeItem* topWidget = ui->ItemOf(top);
    ASSERT_NE(topWidget, nullptr);
    EXPECT_TRUE(topWidget->Spine_Lights->activeSelf());
    EXPECT_TRUE(topWidget->Exchange());
    EXPECT_EQ(Held("MA10101"), 60);
    EXPECT_EQ(TakeToasts(), Texts{"获得60个圣诞币"});
    ASSERT_EQ(Record().mergeItemDatas.size(), 1u);
    EXPECT_EQ(Record().mergeItemDatas[0]->mergeID, "MA10115");
    // The record loses the piece at once, while its widget and the coin text are checked after the
    // animation has had 40 frames.
    Frames(40);
    EXPECT_EQ(ui->ItemOf(top), nullptr);
    EXPECT_EQ(ui->Txt_ActivityCoin->text(), "60");
}

TEST_F(ActivityMergeBoardTest, AProducerNeedsMainBoardEnergyWithoutSpendingItAndLeavesWhenUsedUp) {
    ActivityMergeUI* ui = OpenPastGuide();
    ASSERT_NE(ui, nullptr);
    MergeItemData* shop = Put(ui, "MA10117");
    ASSERT_NE(shop, nullptr);
    ActivityMergeItem* w = ui->ItemOf(shop);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Spine_Shiny->activeSelf());
    w->UseProducer();
    EXPECT_EQ(TakeToasts(), Texts{"体力不足"});
    EXPECT_EQ(Record().mergeItemDatas.size(), 1u);
    // The refused tap must not use up one of the producer's 60 clicks.
    EXPECT_EQ(shop->clickTime.Get(), 60);

    SetHeld("1003", 1);
    w->UseProducer();
    EXPECT_EQ(Held("1003"), 1) << "needed, not spent";
    EXPECT_EQ(shop->clickTime.Get(), 59);
    ASSERT_EQ(Record().mergeItemDatas.size(), 2u);
    // New pieces are appended, so the product stands behind the producer in the list.
    EXPECT_EQ(Record().mergeItemDatas[1]->mergeID, "MA10111");

    // The amount is added to the remaining clicks: 59 - 58 leaves 1, and the next use brings it to
    // 0. The producer then disappears and its two products remain, which makes the size 2 again.
    ui->Board().SetMergeClickTime(shop, -58);
    w->UseProducer();
    Frames(40);
    EXPECT_EQ(ui->Board().FirstOf("MA10117"), nullptr) << "used up";
    EXPECT_EQ(Record().mergeItemDatas.size(), 2u);
    EXPECT_EQ(ui->ItemOf(shop), nullptr);
}

}  // namespace
