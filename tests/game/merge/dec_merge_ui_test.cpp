// The decoration board's screens: drops (a level-6 piece on the exchange area turns into coins, a
// lower one goes back, a merge into level 6 stays and is counted), production with the decoration
// energy, producers gated on the decoration energy, the supply screen's prices and daily counts, the
// video offer, the shop's pages and purchases, and the closing report.
#include <gtest/gtest.h>

#include "engine/ui/builder.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "framework/ads/ad_manager.h"
#include "game/merge/ui/dec_merge_ui.h"
#include "game/sdk/sdk_manager.h"
#include "game/shop/shop_prop_item.h"
#include "game/tools/utils.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"
#include "support/pointer_input.h"
#include "support/scripted_ad_helper.h"
#include "tests/game/merge/dec_merge_test_support.h"

namespace dec_merge_test {
namespace {

using engine::Vector2;

// Adds to the board fixture what a screen needs to be opened and dragged on: the templates, an
// event system and a reset input state. The guide flag is set so that the help does not cover the
// board; the test of the first opening clears it again.
class DecMergeScreen : public DecMergeTest {
protected:
    void SetUp() override {
        DecMergeTest::SetUp();
        DecorationMergeUI::RegisterTemplates();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::Input::ResetForTests();
        PlayerData::SetBool(DecorationMergeUI::kGuideFlag, true);
        Frames(70);
    }
    DecorationMergeUI* OpenBoard() {
        DecorationMergeUI* ui = Open<DecorationMergeUI>(eUIType::DecorationMergeUI);
        EXPECT_NE(ui, nullptr);
        return ui;
    }
    static Vector2 ScreenOf(engine::Component* c) { return kitchen_test::ScreenPoint(c); }
    // The helper gets a callback that runs frames, so the game can process the pointer while the
    // drag is under way.
    void Drag(Vector2 from, Vector2 to) { kitchen_test::DragPointer(from, to, [this](int n) { Frames(n); }); }
};

// Clears the flag that the fixture set, opens the board and expects the help on top of it. The
// opening itself must set the flag again, which is what keeps the help from coming back.
TEST_F(DecMergeScreen, TheFirstOpeningShowsTheHelpOnceAndItsPagesTurn) {
    PlayerData::SetBool(DecorationMergeUI::kGuideFlag, false);
    ASSERT_NE(OpenBoard(), nullptr);
    Frames(2);
    auto* help = dynamic_cast<DecMergeExplainUI*>(UIManager::GetShowInstance(eUIType::DecMergeExplainUI));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(PlayerData::GetBool(DecorationMergeUI::kGuideFlag));
    struct Step {
        void (DecMergeExplainUI::*press)();
        bool page1, page2, next, prev;
    } steps[] = {
        {&DecMergeExplainUI::OnNextClicked, false, true, false, true},
        {&DecMergeExplainUI::OnPrevClicked, true, false, true, false},
    };
    // The steps depend on their order: the first leaves page 2 showing, and the second returns
    // from there. At either end the button that would lead past the last page is hidden.
    for (const Step& s : steps) {
        (help->*s.press)();
        EXPECT_EQ(help->Trans_Page1->gameObject()->activeSelf(), s.page1);
        EXPECT_EQ(help->Trans_Page2->gameObject()->activeSelf(), s.page2);
        EXPECT_EQ(help->Btn_Next->gameObject()->activeSelf(), s.next);
        EXPECT_EQ(help->Btn_Prev->gameObject()->activeSelf(), s.prev);
    }
}

// Each case lays its own pieces, opens the board, makes one drag and closes the board again. The
// record is compared along with the counters the screen keeps for its report.
TEST_F(DecMergeScreen, ALevelSixPieceOnTheExchangeAreaTurnsIntoCoinsAndALowerOneGoesBack) {
    struct Case {
        const char* what;
        std::vector<std::string> laid;
        int from;
        bool toExchange;  // else onto slot 1
        std::vector<std::string> after;
        int64_t coins;
        int merges, tops, sold;
    } cases[] = {
        {"a level-6 piece on the exchange area", {"DM1106", "DM1101"}, 0, true, {"1:DM1101"}, 3, 0, 0, 1},
        {"a level-5 piece on the exchange area", {"DM1105"}, 0, true, {"0:DM1105"}, 0, 0, 0, 0},
        {"a merge into level 6 stays", {"DM1105", "DM1105"}, 0, false, {"1:DM1106"}, 0, 1, 1, 0},
    };
    // The cases share one save, so the coins are zeroed and the pieces laid anew before the board
    // opens. The counters need no reset, since an opening starts them at zero: the second case
    // expects 0 sold right after the first ended with 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetCount("DM1001", 0);
        Lay(c.laid);
        DecorationMergeUI* ui = OpenBoard();
        ASSERT_NE(ui, nullptr);
        // Empties the toast list, so that the comparison below sees nothing but the messages of
        // this drag.
        TakeToasts();
        engine::Transform* region = ui->Trans_Change->transform()->Find(DecorationMergeUI::kExchangeRegion);
        ASSERT_NE(region, nullptr);
        const engine::Vector3 at = region->position();
        // The third case drops slot 0 onto slot 1. The two DM1105 become one DM1106 in the target
        // slot, slot 0 is left empty, and no coins are paid because the new piece never reached
        // the exchange area.
        Drag(ScreenOf(ui->SlotObject(c.from)), c.toExchange ? Vector2{at.x, at.y} : ScreenOf(ui->SlotObject(1)));
        EXPECT_EQ(Layout(), c.after);
        EXPECT_EQ(Count("DM1001"), c.coins);
        EXPECT_EQ(ui->track_merge_count, c.merges);
        EXPECT_EQ(ui->track_maxmemory_count, c.tops);
        EXPECT_EQ(ui->track_furnishsold_count, c.sold);
        EXPECT_FALSE(ui->Spine_Light->activeSelf());
        const auto toasts = TakeToasts();
        EXPECT_EQ(toasts, c.coins ? std::vector<std::string>{"获得3个模型币"} : std::vector<std::string>{});
        EXPECT_EQ(ui->Txt_ActivityCoin->text(), std::to_string(c.coins));
        // Widgets and records are separate lists, so an exchange or a merge has to remove a piece
        // from both.
        EXPECT_EQ(ui->_MergeItems.size(), Record().mergeItemDatas.size()) << "no widget without its piece";
        ui->Close();
        Frames(30);
    }
}

// Two ways of producing are compared. The role's button takes one energy for a piece, while the
// tool box merely requires its Cost to be at hand. The main board's energy stays at 50 throughout
// to show that neither falls back on it.
TEST_F(DecMergeScreen, TheRoleProducesWithTheDecorationEnergyAndProducersNeedItToo) {
    DecorationMergeUI* ui = OpenBoard();
    ASSERT_NE(ui, nullptr);
    SetCount("1003", 50);  // the main board's energy never pays here
    SetCount("DM1002", 0);
    // With no decoration energy the tap must leave the record empty, besides showing the toast and
    // opening the supply screen.
    ui->OnProductClicked();
    Frames(30);
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"体力不足"}));
    EXPECT_NE(UIManager::GetShowInstance(eUIType::DecorationSupplyUI), nullptr) << "the supply screen opens";
    EXPECT_TRUE(Record().mergeItemDatas.empty());

    SetCount("DM1002", 20);
    ui->OnProductClicked();
    Frames(30);
    EXPECT_EQ(Layout(), (std::vector<std::string>{"0:DM1101"})) << "the only weighted row";
    EXPECT_EQ(Count("DM1002"), 19);
    EXPECT_EQ(Count("1003"), 50);
    EXPECT_EQ(ui->track_total_strength, 1);

    // The tool box costs 2 of the decoration energy to use and spends none of it.
    Lay({"DM1008"});
    // Lay changes the record behind the screen's back, so the widgets have to be rebuilt before
    // ItemOf can find the box.
    ui->RenderMergeItems();
    Frames(1);
    DecorationMergeItem* box = ui->ItemOf(Board().PieceAt(0));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->Spine_Shiny->gameObject()->activeSelf()) << "the tool box glows";
    // One energy is below the box's Cost of 2. The first click selects the box and the second
    // tries to produce, which is why two clicks leave a single toast.
    SetCount("DM1002", 1);
    box->OnSelectClicked();
    box->OnSelectClicked();
    Frames(30);
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"体力不足"})) << "50 main energy does not open it";
    EXPECT_EQ(Layout(), (std::vector<std::string>{"0:DM1008"}));
    SetCount("DM1002", 2);
    // The box is still selected from before, so one click is enough now. Slot 0 is taken by the
    // box itself, and the product lands in slot 1.
    box->OnSelectClicked();
    Frames(30);
    EXPECT_EQ(Layout(), (std::vector<std::string>{"0:DM1008", "1:DM1201"}));
    EXPECT_EQ(Count("DM1002"), 2);
    // The row grants three taps and one has been used. The refused attempt did not count, or this
    // would be 1.
    EXPECT_EQ(Board().PieceAt(0)->clickTime.Get(), 2);

    ui->Close();
    Frames(30);
    // The report goes out when the board closes, so it is read after Close and some frames. Its
    // total is 1: the role's production counts, the box's does not.
    auto reports = Reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().first, "merge_furnish_complete");
    EXPECT_EQ(reports.back().second["total_strength"], 1);
}

// Sells a selected piece, sorts the rest and reopens the board, checking after each stage that
// record and widgets agree.
TEST_F(DecMergeScreen, ASoldPieceLeavesTheDecorationRecordAndSortingRebuildsTheWidgets) {
    // The gap at slot 1 gives the sort something to close up: the pieces lie in 0, 2 and 3.
    Lay({"DM1103", "", "DM1206", "DM1101"});
    DecorationMergeUI* ui = OpenBoard();
    ASSERT_NE(ui, nullptr);
    SetCount("1001", 0);
    ui->OnSellClicked();
    EXPECT_EQ(Layout().size(), 3u) << "nothing selected, nothing sold";
    // Selling works on the selected piece, so DM1103 is clicked first. At level 3 it brings 2 * 3
    // = 6 of item 1001.
    ui->ItemOf(Board().PieceAt(0))->OnSelectClicked();
    ui->OnSellClicked();
    Frames(2);
    EXPECT_EQ(Count("1001"), 6) << "the row's price";
    EXPECT_EQ(Layout(), (std::vector<std::string>{"2:DM1206", "3:DM1101"}));
    EXPECT_FALSE(ui->Trans_Msg->gameObject()->activeSelf());
    ui->OnSortClicked();
    Frames(2);
    // Selling left the other pieces where they were, in slots 2 and 3. Sorting moves them down to
    // 0 and 1 and puts DM1101 ahead of DM1206.
    EXPECT_EQ(Layout(), (std::vector<std::string>{"0:DM1101", "1:DM1206"}));
    ASSERT_EQ(ui->_MergeItems.size(), 2u);
    // A right index in the record is not enough; the widget must also hang under the slot object
    // which that index names.
    for (const auto& ref : ui->_MergeItems)
        EXPECT_EQ(ref->transform()->parent(), ui->SlotObject(ref->mergeItemData->index.Get())->transform());
    ui->Close();
    Frames(30);
    // A second opening builds its widgets from the record, so a piece that had merely lost its
    // widget would turn up again here.
    DecorationMergeUI* again = OpenBoard();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->_MergeItems.size(), 2u) << "the sold piece does not come back";
}

// The decoration energy has its own stamp, remaining time and recover flag in the board's record.
// Both energies start at 5, so a widget that credited the wrong one would be noticed.
TEST_F(DecMergeScreen, TheEnergyWidgetCreditsTheTimeAwayFromTheBoardsOwnRecord) {
    constexpr double kBase = 1.8e12;
    // Ties the real clock to the game clock in milliseconds, so running frames also moves the time
    // that the stamps are taken from.
    Utils::SetRealTimeSource([this] { return kBase + rt.time() * 1000.0; });
    engine::GameObject* canvas = engine::ui::RootCanvas("EnergyCanvas").go();
    SetCount("DM1002", 5);
    SetCount("1003", 5);
    const double mainStamp = PlayerData::data().sensitiveData->EndGameTime.Get();
    Record().EndGameTime = Utils::GetCurTimestamp() - 150 * 1000.0;  // G045 60 s: points at 30, 90 and 150 s
    Record().ExitGameEnergyTime = 30;
    engine::GameObject* g = engine::Templates::Instantiate(DecorationStrengthItem::kTemplate, canvas->transform());
    auto* w = g ? g->GetComponent<DecorationStrengthItem>() : nullptr;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Count("DM1002"), 8);
    EXPECT_EQ(Count("1003"), 5) << "the main energy is another's";
    // The third point fell due exactly now, at 30 + 60 + 60 = 150 s, so a whole interval lies
    // ahead.
    EXPECT_EQ(w->Txt_Time->text(), "01:00");
    EXPECT_NEAR(Record().EndGameTime.Get(), Utils::GetCurTimestamp(), 1) << "stamped in the board's record";
    EXPECT_EQ(PlayerData::data().sensitiveData->EndGameTime.Get(), mainStamp);
    // 600 frames of 0.1 s make one interval of 60 s and bring one more point.
    Frames(600, 0.1f);
    EXPECT_EQ(Count("DM1002"), 9);
    EXPECT_FALSE(Record().StrengthRecover.Get());
    // At the limit of G044 (30) it stops.
    SetCount("DM1002", 30);
    Frames(10, 0.1f);
    EXPECT_TRUE(Record().StrengthRecover.Get());
    // 70 s is longer than an interval, so a countdown still running at the limit would have added
    // a point by now.
    Frames(700, 0.1f);
    EXPECT_EQ(Count("DM1002"), 30);
    w->Btn_Click->Press();
    Frames(5);
    EXPECT_NE(UIManager::GetShowInstance(eUIType::DecorationSupplyUI), nullptr) << "its button opens the supply";
}

// The price is looked up by the purchases left, not by those made: G050 holds 0, 30, 20, 10 for 0
// to 3 left, so a day starts at 10 and goes up. A purchase adds 25 energy, taking the new board's
// 30 to 55, 80 and 105.
TEST_F(DecMergeScreen, DiamondPurchasesAreCountedDownAndPricedByThePurchasesLeft) {
    SetCount("1002", 100);
    auto* ui = Open<DecorationSupplyUI>(eUIType::DecorationSupplyUI);
    ASSERT_NE(ui, nullptr);
    struct Step {
        const char* price;  // shown before the tap
        int64_t diamondsAfter, energyAfter;
        std::vector<std::string> toasts;
    } steps[] = {
        {"10", 90, 55, {}},
        {"20", 70, 80, {}},
        {"30", 40, 105, {}},  // above the limit of 30: purchases are not capped
        {"0", 40, 105, {"今日次数已用完"}},
    };
    TakeToasts();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.price);
        EXPECT_EQ(ui->Txt_DiamondCost->text(), s.price);
        // The fourth tap finds a price of 0, which would cost nothing, so it is the daily count
        // that has to refuse it.
        ui->OnDiamondClicked();
        Frames(2);
        EXPECT_EQ(Count("1002"), s.diamondsAfter);
        EXPECT_EQ(Count("DM1002"), s.energyAfter);
        EXPECT_EQ(TakeToasts(), s.toasts);
    }
    EXPECT_EQ(ui->Txt_DiamondBuyCount->text(), "今日次数:0/3");
    // Too few diamonds with none left: the diamond refusal comes first.
    SetCount("1002", 0);
    // Rendering with one purchase left makes the screen ask 30 diamonds. The count then drops to 0
    // without another render, so both refusals apply at once and the toast tells which check runs
    // first.
    Record().buyTime = 1;
    ui->RenderContent();
    Record().buyTime = 0;
    ui->OnDiamondClicked();
    Frames(5);
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"钻石不足"}));
    EXPECT_EQ(Count("DM1002"), 105);
}

// Plays an unfinished video, a finished one and then taps with the allowance used up. The scripted
// helper counts the videos shown, and the test plays the ad platform's part by calling OnAdClose
// itself.
TEST_F(DecMergeScreen, AVideoLeftGivesEnergyOnceAndThenTheOfferIsUsedUp) {
    auto helper = std::make_unique<kitchen_test::ScriptedAdHelper>();
    // Register takes over the helper, so a plain pointer is kept to read its count of shows later.
    kitchen_test::ScriptedAdHelper* ads = helper.get();
    NorraModules::IAdHelper::Register(std::move(helper));
    int64_t wall = 1'800'000'000'000;
    // The SDK's clock reads a local variable and does not move with the frames; the test advances
    // it by hand.
    SDKManager::nowMs = [&wall] { return wall; };
    SDKManager::instance()->InitSdk();
    Frames(10);
    Record().adTimes = 1;
    auto* ui = Open<DecorationSupplyUI>(eUIType::DecorationSupplyUI);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->Txt_AdTime->text(), "免费(1)");
    auto* handler = NorraModules::AdManager::Inst()->GetEventHandler();
    ASSERT_NE(handler, nullptr);
    const int64_t energy = Count("DM1002");

    ui->OnAdClicked();
    ASSERT_EQ(ads->shows, 1);
    handler->OnAdClose(NorraModules::AdType::Reward, false);
    Frames(3);
    EXPECT_EQ(Count("DM1002"), energy) << "an unfinished video gives nothing";
    EXPECT_EQ(Record().adTimes.Get(), 1) << "... and uses no allowance";
    // The first video leaves a cooldown behind although it was not finished. Clearing the list and
    // moving the clock on a minute lets the second one be shown.
    SDKManager::instance()->adCooldownList.clear();
    wall += 60'000;

    ui->OnAdClicked();
    ASSERT_EQ(ads->shows, 2);
    handler->OnAdClose(NorraModules::AdType::Reward, true);
    Frames(3);
    EXPECT_EQ(Count("DM1002"), energy + 20);
    EXPECT_EQ(Record().adTimes.Get(), 0);
    EXPECT_EQ(ui->Txt_AdTime->text(), "免费(0)");
    TakeToasts();
    ui->OnAdClicked();
    // The count of shows stays at 2, so the refusal comes before a video is asked for.
    EXPECT_EQ(ads->shows, 2);
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"今日广告次数已用完，请明日再来~"}));
}

TEST_F(DecMergeScreen, TheShopShowsNineTilesAPageAndAPurchaseIsCountedOnTheBoard) {
    std::string shop = "##Header##|id|itemID|times|num|priceType|price\r\n##Type##|string|string|int|int|string|int\r\n";
    // Ten offers with ids 101 to 110 and prices 10 to 19 fill one page of nine and leave one tile
    // for the second.
    for (int i = 0; i < 10; ++i) shop += std::to_string(101 + i) + "|DM1101|1|1|DM1001|" + std::to_string(10 + i) + "\r\n";
    Configs::InjectCacheData("DecMergeShop", shop);
    // The board stays open beneath the shop, because the purchase is counted on the board's
    // screen.
    DecorationMergeUI* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    auto* ui = Open<DecorationShopUI>(eUIType::DecorationShopUI);
    ASSERT_NE(ui, nullptr);
    auto shown = [ui] {
        int n = 0;
        // Counts the active children, as unused tiles are hidden on the last page and not removed.
        for (int i = 0; i < ui->Trans_ShopItems->transform()->childCount(); ++i)
            n += ui->Trans_ShopItems->transform()->GetChild(i)->gameObject()->activeSelf();
        return n;
    };
    struct Step {
        void (DecorationShopUI::*press)();
        int page, tiles;
    } steps[] = {
        {&DecorationShopUI::OnLeftClicked, 1, 9},  // nothing before page 1
        {&DecorationShopUI::OnRightClicked, 2, 1},
        {&DecorationShopUI::OnRightClicked, 2, 1},  // nothing after the last page
        {&DecorationShopUI::OnLeftClicked, 1, 9},
    };
    EXPECT_EQ(shown(), 9);
    for (const Step& s : steps) {
        (ui->*s.press)();
        EXPECT_EQ(ui->pageNum, s.page);
        EXPECT_EQ(ui->Txt_Page->text(), std::to_string(s.page));
        EXPECT_EQ(shown(), s.tiles);
    }
    // The steps ended on page 1, so the first tile is offer 101 at 10 coins. The next lines try it
    // with 9 coins, one too few, and then with 25, which leaves 15.
    ShopPropItem* first = ui->Trans_ShopItems->transform()->GetChild(0)->gameObject()->GetComponent<ShopPropItem>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Txt_ConsumeCount->text(), "10");
    SetCount("DM1001", 9);
    TakeToasts();
    first->OnBuyButtonClicked();
    Frames(2);
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"模型币不足~"}));
    EXPECT_EQ(board->track_exchange_count, 0);
    SetCount("DM1001", 25);
    first->OnBuyButtonClicked();
    Frames(2);
    EXPECT_EQ(Count("DM1001"), 15);
    EXPECT_EQ(board->track_exchange_count, 1);
    EXPECT_EQ(ui->Txt_DecorationCoin->text(), "15");
}

}  // namespace
}  // namespace dec_merge_test
