// The elf order and shop screens: the tile's wait, skip and replace; the shop's tabs, countdowns,
// exchange and offers, through their buttons on the manual clock.
#include <gtest/gtest.h>

#include "game/floor2/elf_order_manager.h"
#include "game/floor2/order_puzzle_guide_hooks.h"
#include "game/ui/reward/reward_ui.h"
#include "game/floor2/ui/elf_order_ui.h"
#include "game/floor2/ui/elf_shop_ui.h"
#include "game/managers/item_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"
#include "tests/game/floor2/floor2_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Opens the order, puzzle and shop screens on a prepared floor record and compares what they show
// with that record and with the item counts. Slot waits, use counts and the tutorial step are
// written into the record, mostly before a screen opens, and the screens write their results back
// to the same place. Most actions go through Press; the tutorial test instead calls the guide's
// hooks in their order: turn, hint, drop, commit, then the closing of the reward screen.
class ElfOrderScreens : public Floor2Test {
protected:
    static ElfOrderData& Orders() { return Data().elfOrderData; }
    static int64_t Owned(const std::string& id) { return ItemManager::instance()->GetItemData(id)->count.Get(); }
    static void Give(const std::string& id, int64_t n) { ItemManager::instance()->AddItem(eOtherSource::None, id, n); }
    // A failed assertion here leaves only this helper, so the calling test still goes on to its
    // next line after a missing button.
    void Press(ButtonExt* b) {
        ASSERT_NE(b, nullptr);
        Frames(5, 0.1f);  // past the repeat guard
        b->OnClicked();
        Frames(1);
    }
    // A missing label yields a text that no expectation uses, so the comparison fails with a
    // readable message instead of reading through null.
    static std::string TextOf(TextExt* t) { return t ? t->text() : std::string("<none>"); }
};

TEST_F(ElfOrderScreens, TimeTextsShowTheHoursOfTheDayPart) {
    // 3600 + 300 + 9 = 3909 seconds, which is 1 hour, 5 minutes and 9 seconds. Adding a full day
    // leaves the text the same, since whole days are dropped, and a negative rest shows as zero.
    const int64_t left = (3600 + 5 * 60 + 9) * 1000LL;
    EXPECT_EQ(StoneOrderItem::TimeText(left), "01:05:09");
    EXPECT_EQ(StoneOrderItem::TimeText(left + 24 * 3'600'000LL), "01:05:09");
    EXPECT_EQ(ElfShopUI::Countdown(left, true), "01时05分09秒");
    EXPECT_EQ(ElfShopUI::Countdown(-5, false), "00:00:00");
}

TEST_F(ElfOrderScreens, AWaitingTileCountsDownAndShowsTheOrderWhenTheWaitEnds) {
    ElfOrderSlotData& slot = Orders().elfOrderSlot[0];
    // The bar shows the part of the wait that has passed: 1 - 450 / 1800 = 0.75. The same 450
    // seconds read as 7 minutes 30.
    slot.finishTime = static_cast<double>(Now() + 450 * 1000);  // orderTime 1800: a quarter left
    auto* list = Open<ElfOrderListUI>(eUIType::ElfOrderListUI);
    ASSERT_NE(list, nullptr);
    StoneOrderItem& tile = *list->stoneOrderItems.at(0);
    EXPECT_TRUE(tile.Waiting->activeSelf());
    EXPECT_EQ(TextOf(tile.Txt_Time.get()), "00:07:30");
    EXPECT_NEAR(tile.Progress->value(), 0.75f, 0.001f);
    EXPECT_TRUE(tile.Btn_Skip->gameObject()->activeSelf());
    EXPECT_FALSE(tile.Btn_Work->gameObject()->activeSelf());
    EXPECT_FALSE(list->stoneOrderItems.at(1)->Btn_Work->gameObject()->activeSelf()) << "a locked tile shows only its cover";
    EXPECT_TRUE(list->stoneOrderItems.at(1)->Lock->activeSelf());
    Seconds(60);
    EXPECT_EQ(TextOf(tile.Txt_Time.get()), "00:06:30");
    // 60 + 391 = 451 seconds, one more than the wait, so the open tile sees the end pass, clears
    // the finish time and stops ticking.
    Seconds(391);
    EXPECT_EQ(slot.finishTime.Get(), 0.0) << "the tile ended the wait";
    EXPECT_TRUE(tile.Ready->activeSelf());
    EXPECT_FALSE(tile.Ticking());
}

TEST_F(ElfOrderScreens, SkippingAWaitCostsExactlyItsDiamonds) {
    ElfOrderSlotData& slot = Orders().elfOrderSlot[0];
    slot.finishTime = static_cast<double>(Now() + 600 * 1000);
    auto* list = Open<ElfOrderListUI>(eUIType::ElfOrderListUI);
    ASSERT_NE(list, nullptr);
    StoneOrderItem& tile = *list->stoneOrderItems.at(0);
    // Skipping this ten-minute wait costs 10 diamonds. With 9 the press must change nothing; the
    // tenth makes it succeed and leaves a balance of 0.
    Give(ElfShop::kDiamond, 9);
    Press(tile.Btn_Skip.get());
    EXPECT_GT(slot.finishTime.Get(), 0.0) << "too few diamonds";
    Give(ElfShop::kDiamond, 1);
    Press(tile.Btn_Skip.get());
    EXPECT_EQ(slot.finishTime.Get(), 0.0);
    EXPECT_EQ(Owned(ElfShop::kDiamond), 0);
    EXPECT_TRUE(tile.Ready->activeSelf());
}

TEST_F(ElfOrderScreens, ReplacingByDiamondsDrawsANewOrderAtOnce) {
    auto* list = Open<ElfOrderListUI>(eUIType::ElfOrderListUI);
    ASSERT_NE(list, nullptr);
    StoneOrderItem& tile = *list->stoneOrderItems.at(0);
    Press(tile.Btn_Replace.get());
    Frames(10);
    auto* confirm = UIManager::GetShowInstance<ElfOrderConfirmUI>(eUIType::ElfOrderConfirmUI);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(TextOf(confirm->Txt_Video.get()), "免费(3)");
    Press(confirm->Btn_Diamond.get());
    // No diamonds were given yet, so the press is refused and the popup has to stay open for the
    // second try below.
    EXPECT_TRUE(UIManager::IsActive(eUIType::ElfOrderConfirmUI)) << "too few diamonds keep the popup";
    Give(ElfShop::kDiamond, 25);
    // Order 102 needs a use left to be drawable. Roll 11 then passes the weight of 10 that belongs
    // to order 101 and lands on 102. Both are set before the press because the draw happens inside
    // it.
    Orders().elfOrderItemDatas.at(1).time = 1;
    Script({11});  // order 102
    Press(confirm->Btn_Diamond.get());
    // 25 - 10 = 15, the price of one replacement.
    EXPECT_EQ(Owned(ElfShop::kDiamond), 15);
    EXPECT_EQ(Orders().elfOrderSlot[0].orderId, "102");
    EXPECT_EQ(Orders().elfOrderSlot[0].finishTime.Get(), 0.0);
    // The record changes at the press, but the tile's text follows only after its slide, hence the
    // second of waiting before the label is read.
    Seconds(1);
    EXPECT_EQ(TextOf(tile.Txt_Info.get()), "3X3灵石盘") << "the tile slid back in with the new order";
}

TEST_F(ElfOrderScreens, TheShopsExchangeAndOffersGoThroughTheirButtons) {
    Give(ElfShop::kLingQi, 40);
    Give(ElfShop::kDiamond, 100);
    auto* shop = Open<ElfShopUI>(eUIType::ElfShopUI);
    ASSERT_NE(shop, nullptr);
    ElfShopGanLuPanel& ganLu = *shop->ganLuPanel;
    EXPECT_TRUE(ganLu.gameObject()->activeSelf());
    EXPECT_EQ(TextOf(ganLu.Txt_Price.get()), "5");
    Press(ganLu.Btn_Exchange.get());
    // The exchange costs the shown price, 40 - 5 = 35, and the label then moves to the next price.
    EXPECT_EQ(Owned(ElfShop::kLingQi), 35);
    EXPECT_EQ(TextOf(ganLu.Txt_Price.get()), "10");
    ElfOrderShopItem& offer = *ganLu.offers.at(0);
    EXPECT_EQ(TextOf(offer.Txt_Times.get()), "次数：5/5");
    Press(offer.Btn_Buy.get());
    EXPECT_EQ(TextOf(offer.Txt_Times.get()), "次数：4/5");
    // One purchase of this offer costs 20 diamonds: 100 - 20 = 80. The goods refresh below starts
    // from this balance.
    EXPECT_EQ(Owned(ElfShop::kDiamond), 80);

    Press(shop->Btn_Goods.get());
    ElfShopGoodsPanel& goods = *shop->goodsPanel;
    EXPECT_TRUE(goods.gameObject()->activeSelf());
    EXPECT_FALSE(ganLu.gameObject()->activeSelf());
    EXPECT_EQ(TextOf(goods.Txt_Left.get()), "剩余:5次");
    Press(goods.Btn_Refresh.get());
    // The first refresh costs 10, 80 - 10 = 70, and takes one of the five; the label then shows 20
    // for the next.
    EXPECT_EQ(Owned(ElfShop::kDiamond), 70);
    EXPECT_EQ(TextOf(goods.Txt_Left.get()), "剩余:4次");
    EXPECT_EQ(TextOf(goods.Txt_Price.get()), "20");
    ElfOrderShopItem& first = *goods.offers.at(0);
    // No roll is scripted in this test, so the check is limited to the sold-out cover and names
    // neither the goods nor their price.
    Press(first.Btn_Buy.get());
    EXPECT_TRUE(first.SoldOut->activeSelf());
}

TEST_F(ElfOrderScreens, TheMannaShopResetsAtMidnightWhileItIsOpen) {
    Give(ElfShop::kLingQi, 100);
    auto* shop = Open<ElfShopUI>(eUIType::ElfShopUI);
    ASSERT_NE(shop, nullptr);
    ElfShopGanLuPanel& ganLu = *shop->ganLuPanel;
    // One exchange lifts the price from 5 to 10, so that the reset at midnight has something
    // visible to undo.
    Press(ganLu.Btn_Exchange.get());
    EXPECT_EQ(TextOf(ganLu.Txt_Price.get()), "10");
    // 10:00 now: 14 hours to midnight.
    EXPECT_EQ(TextOf(ganLu.Txt_Time.get()), "14时00分00秒");
    // The jump lands exactly on midnight. The second after it lets the open panel notice the end
    // and reset the counter and its labels without being reopened.
    Away(14 * 3'600'000LL);
    Seconds(1);
    EXPECT_EQ(TextOf(ganLu.Txt_Price.get()), "5");
    EXPECT_EQ(Orders().mainShopBuyTime.Get(), 0);
}

// The tutorial's side of the puzzle, through the hooks the guide calls: the pre-filled squares, the
// turn, the hint with its mask, finger and typed text, the shape and grid lifted above the dimming
// and put back at the drop, and the tutorial's commit paying the big reward on a grid not full.
TEST_F(ElfOrderScreens, TheTutorialHintLiftsTheShapeAndGridAndItsCommitPaysTheBigReward) {
    // The commit at the end opens the reward screen, which the test then has to find and close.
    RewardUI::RegisterTemplate();
    Floor2Data::guideAvailable = [] { return true; };
    // The guide counts as running when it is available and its step is not the finished one. The
    // pre-filled squares and the commit on a grid not full both depend on this.
    Data().guideStep = "1020";
    ASSERT_FALSE(ElfOrderManager::GuideFinished());
    // Exactly one stone, so the bag offers a shape to lay and a count of 0 after the commit proves
    // that it was spent.
    Give("18013", 1);
    const Configs::ElfOrderItem* row = Configs::Get_ElfOrder(ElfOrderManager::kGuideOrder);
    ASSERT_NE(row, nullptr);
    Orders().elfOrderSlot[0].orderId = row->id;
    Orders().elfOrderSlot[0].finishTime = 0;
    auto* list = Open<ElfOrderListUI>(eUIType::ElfOrderListUI);
    ASSERT_NE(list, nullptr);
    list->stoneOrderItems.at(0)->OnOrderButtonClicked();
    Frames(3);
    auto* ui = UIManager::GetShowInstance<ElfOrderPuzzleUI>(eUIType::ElfOrderPuzzleUI);
    ASSERT_NE(ui, nullptr);
    // Each filled square is worth 10 points, so the two give 20 and the square laid later brings
    // 30.
    EXPECT_EQ(ui->puzzle.Points(), 20) << "squares 0 and 2 start filled";
    EXPECT_TRUE(ui->Squares()[0].fill->activeSelf());
    EXPECT_TRUE(ui->Squares()[2].fill->activeSelf());
    EXPECT_FALSE(ui->GuideContent->activeSelf());
    ASSERT_FALSE(ui->orderShapeItems.empty());
    OrderShapeItem* shape = ui->orderShapeItems.front().get();
    engine::Transform* bag = ui->Trans_BagContent->transform();
    engine::Transform* grid = ui->Trans_OrederContent->transform();
    // The grid's parent and place are noted before the hint moves it, since the drop has to
    // restore both.
    engine::Transform* gridHome = grid->parent();
    const int gridIndex = grid->GetSiblingIndex();

    int turned = 0;
    OrderPuzzleGuideHooks::turnGuideShape(ui, [&turned] { ++turned; });
    EXPECT_EQ(turned, 1);
    EXPECT_EQ(shape->angle, OrderPuzzle::NextAngle(0));
    EXPECT_FALSE(shape->canDrag) << "no drag between the turn and the hint";

    int placed = 0, second = 0;
    OrderPuzzleGuideHooks::showPuzzleGuide(ui, [&placed] { ++placed; });
    // The second call's callback is dropped, not queued: its counter is still 0 after the drop
    // that fires the first one.
    OrderPuzzleGuideHooks::showPuzzleGuide(ui, [&second] { ++second; });  // still typing: ignored
    EXPECT_EQ(shape->transform()->parent(), bag) << "lifted only once the text is typed";
    EXPECT_TRUE(ui->GuideContent->activeSelf());
    EXPECT_TRUE(shape->canDrag);
    EXPECT_FALSE(ui->guideReady);
    EXPECT_NEAR(ui->maskhole->transform()->localScale.x, ElfOrderPuzzleUI::kMaskFromScale, 1e-3);
    // The finger starts on the shape, so this position serves as the reference for the glide and
    // for its return.
    const engine::Vector3 onShape = ui->Finger->transform()->position();
    Frames(30, 1.0f / 60);
    EXPECT_NEAR(ui->maskhole->transform()->localScale.x, 1, 1e-3) << "the mask closes in 0.5 s";
    // 30 + 96 frames at 60 a second make 2.1 seconds. The glide begins at 1.5 seconds, so the
    // finger is 0.6 seconds into it, halfway.
    Frames(60 + 36, 1.0f / 60);  // 1.5 s in, and 0.6 s into the glide
    const engine::Vector3 mid = ui->Finger->transform()->position();
    EXPECT_GT(std::hypot(mid.x - onShape.x, mid.y - onShape.y), 1) << "the finger glides off the shape";
    // 42 more frames make 2.8 seconds, just past the end of the glide at 2.7.
    Frames(42, 1.0f / 60);  // the glide is over (2.7 s): back on the shape until the next period
    const engine::Vector3 back = ui->Finger->transform()->position();
    EXPECT_LT(std::hypot(back.x - onShape.x, back.y - onShape.y), 1);
    Frames(120, 1.0f / 60);  // the hint's text is typed by now
    EXPECT_TRUE(ui->guideReady);
    // Once the text is typed, shape and grid become children of the hint's own object at fixed
    // places. Those places matter because siblings are drawn in order.
    EXPECT_EQ(shape->transform()->parent(), ui->GuideContent->transform());
    EXPECT_EQ(shape->transform()->GetSiblingIndex(), ElfOrderPuzzleUI::kGuideShapeChild);
    EXPECT_EQ(grid->parent(), ui->GuideContent->transform());
    EXPECT_EQ(grid->GetSiblingIndex(), ElfOrderPuzzleUI::kGuideGridChild);

    // A refused drop (onto a filled square) keeps the hint up; the first good one ends it.
    ui->targetSquares = {0};
    ui->OnShapeDragEnd(*shape, {});
    EXPECT_EQ(placed, 0);
    EXPECT_TRUE(ui->GuideContent->activeSelf());
    // Square 1 is free, so this drop is accepted. It runs the callback once, hides the hint and
    // puts shape and grid back where they were.
    ui->targetSquares = {1};
    ui->OnShapeDragEnd(*shape, {});
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(ui->GuideContent->activeSelf());
    EXPECT_EQ(shape->transform()->parent(), bag);
    EXPECT_EQ(shape->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(grid->parent(), gridHome);
    EXPECT_EQ(grid->GetSiblingIndex(), gridIndex);
    EXPECT_EQ(ui->puzzle.Points(), 30);

    // The balances are read before the commit, so the checks measure only what it pays.
    const auto [bigId, bigCount] = SplitReward(row->bigReward);
    const int64_t big = Owned(bigId), energy = Owned(ElfShop::kLingQi);
    int closed = 0;
    OrderPuzzleGuideHooks::commitByGuide(ui, [&closed] { ++closed; });
    Frames(10);
    // 20 points from the pre-filled squares and 10 from the one laid are paid out as 30 spirit
    // energy.
    EXPECT_EQ(Owned(ElfShop::kLingQi) - energy, 30) << "the points, with the pre-filled squares";
    EXPECT_EQ(Owned(bigId) - big, bigCount) << "the big reward on a grid not full";
    EXPECT_EQ(Owned("18013"), 0) << "the stone laid is spent";
    EXPECT_GT(Orders().elfOrderSlot[0].finishTime.Get(), 0.0) << "the slot waits for its next order";
    EXPECT_FALSE(UIManager::IsActive(eUIType::ElfOrderPuzzleUI));
    // The commit's callback waits for the player to close the reward screen, so a guide step that
    // follows it cannot start underneath.
    EXPECT_EQ(closed, 0) << "not before the reward screen closes";
    auto* reward = UIManager::GetShowInstance<RewardUI>(eUIType::RewardUI);
    ASSERT_NE(reward, nullptr);
    reward->Close();
    Frames(30);
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
