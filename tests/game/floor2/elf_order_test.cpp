// Elf orders: the draw on a scripted source, the slots the tree opens, the waits, and the daily
// video count; the shops' prices, purchases and resets on the manual clock.
#include <gtest/gtest.h>

#include "game/floor2/elf_order_manager.h"
#include "game/managers/day_span_manager.h"
#include "game/managers/item_manager.h"
#include "tests/game/floor2/floor2_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Calls the order manager and the shop directly, without a screen, and checks the record they
// change. RefreshElfOrder draws an order for a slot, ready at once with true or behind the tree's
// wait with false, and SetElfOrderTime ends that wait. A draw takes its roll from Script, so the
// roll, the use counts, the tree level and the guide step have to be in place before the call. The
// shop's calls answer with a refusal text, or with an empty one when there is nothing to refuse.
class ElfOrders : public Floor2Test {
protected:
    static ElfOrderData& Orders() { return Data().elfOrderData; }
    static ElfOrderSlotData& OrderSlot(int i) { return Orders().elfOrderSlot.at(static_cast<size_t>(i)); }
    static ElfOrderManager& M() { return *ElfOrderManager::instance(); }
    static int32_t UsesLeft(const std::string& id) { return M().GetElfOrderData(id)->time.Get(); }
    static int64_t Owned(const std::string& id) { return ItemManager::instance()->GetItemData(id)->count.Get(); }
    static void Give(const std::string& id, int64_t n) { ItemManager::instance()->AddItem(eOtherSource::None, id, n); }
    // The level alone is not enough: the settings derived from it, such as the wait and the
    // allowed stars, follow with RefreshConfig. A test that also wants the slots opened calls
    // UnlockOrderSlot itself.
    static void Level(int32_t level) {
        Data().elfTree.level = level;
        Data().elfTree.RefreshConfig();
    }
};

TEST_F(ElfOrders, ANewRecordOpensSlotZeroWithAnOrderAndFillsTheShops) {
    ASSERT_EQ(Orders().elfOrderSlot.size(), 3u);
    EXPECT_TRUE(OrderSlot(0).isUnlock);
    EXPECT_FALSE(OrderSlot(0).orderId.empty());
    EXPECT_EQ(OrderSlot(0).finishTime.Get(), 0.0);
    EXPECT_FALSE(OrderSlot(1).isUnlock);
    EXPECT_FALSE(OrderSlot(2).isUnlock);
    // One goods offer per pool (three pools in the sample table), each bought once.
    ASSERT_EQ(Orders().goodsDatas.size(), 3u);
    for (const auto& g : Orders().goodsDatas) EXPECT_EQ(g.buyTime, 1);
    EXPECT_EQ(Orders().adTime.Get(), 3);
}

TEST_F(ElfOrders, TheDrawWalksTheWeightsWithinTheTreesStars) {
    // Level 1 draws stars up to 1: orders 101 and 102, weight 10 each.
    struct Case {
        int32_t roll;
        const char* order;
    };
    // The weights add up in table order: rolls 1 to 10 fall on 101 and 11 to 20 on 102. The four
    // rolls are the edges of the two ranges.
    for (const Case& c : {Case{1, "101"}, Case{10, "101"}, Case{11, "102"}, Case{20, "102"}}) {
        // Order 102 has a single use, which roll 11 spends, so it is refilled before each draw;
        // otherwise roll 20 could not reach it.
        Orders().elfOrderItemDatas.at(1).time = 1;
        Script({c.roll});
        M().RefreshElfOrder(OrderSlot(0), true);
        EXPECT_EQ(OrderSlot(0).orderId, c.order) << c.roll;
    }
    // 101 has no limit and keeps -1; 102 (one use) is never drawn again once used.
    EXPECT_EQ(UsesLeft("101"), -1);
    EXPECT_EQ(UsesLeft("102"), 0);
    // With 102 used up, even the rolls that reached it before now give 101.
    for (int32_t roll : {1, 10, 11, 20}) {
        Script({roll});
        M().RefreshElfOrder(OrderSlot(0), true);
        EXPECT_EQ(OrderSlot(0).orderId, "101") << roll;
    }
}

TEST_F(ElfOrders, AnEmptyDrawLeavesTheSlotWaitingAndDrawsAgainWhenTheWaitEnds) {
    // Star 2 orders exist but the tree allows only star 1: with 101 and 102 used up nothing is drawable.
    Orders().elfOrderItemDatas.at(0).time = 0;
    Orders().elfOrderItemDatas.at(1).time = 0;
    M().RefreshElfOrder(OrderSlot(0), true);
    EXPECT_EQ(OrderSlot(0).orderId, "");
    // Even though the call asked for a ready order, an empty draw sets the full wait of level 1,
    // 1800 seconds.
    EXPECT_EQ(static_cast<int64_t>(OrderSlot(0).finishTime.Get()), Now() + 1800 * 1000) << "waits instead of an empty ready order";
    Orders().elfOrderItemDatas.at(0).time = 2;
    // On a slot without an order, ending the wait draws again. 101 has two uses by now, and this
    // draw leaves one.
    M().SetElfOrderTime(OrderSlot(0));
    EXPECT_EQ(OrderSlot(0).orderId, "101");
    EXPECT_EQ(OrderSlot(0).finishTime.Get(), 0.0);
    EXPECT_EQ(UsesLeft("101"), 1);
}

TEST_F(ElfOrders, ACommitDrawsTheNextOrderBehindTheTreesWait) {
    Level(3);  // orderTime 1500 s
    M().RefreshElfOrder(OrderSlot(0), false);
    EXPECT_EQ(static_cast<int64_t>(OrderSlot(0).finishTime.Get()), Now() + 1500 * 1000);
    // The next order is already chosen while the slot waits; ending the wait only clears the time.
    EXPECT_FALSE(OrderSlot(0).orderId.empty());
    M().SetElfOrderTime(OrderSlot(0));
    EXPECT_EQ(OrderSlot(0).finishTime.Get(), 0.0);
}

TEST_F(ElfOrders, TheTreesLevelOpensSlotsEachWithItsOwnDraw) {
    Data().elfTree.LevelUp();  // level 2: two slots, through the record's own call
    EXPECT_TRUE(OrderSlot(1).isUnlock);
    EXPECT_FALSE(OrderSlot(1).orderId.empty());
    EXPECT_EQ(OrderSlot(1).finishTime.Get(), 0.0);
    EXPECT_FALSE(OrderSlot(2).isUnlock);

    Level(1);
    // Starts from a fresh record, in which only slot 0 is open, so the jump to level 3 has two
    // slots to open at once.
    Floor2Data::DeSerialize("");
    Level(3);  // from one open slot to three in one call
    M().UnlockOrderSlot();
    for (int i : {1, 2}) {
        EXPECT_TRUE(OrderSlot(i).isUnlock) << i;
        EXPECT_FALSE(OrderSlot(i).orderId.empty()) << i;
        EXPECT_EQ(OrderSlot(i).finishTime.Get(), 0.0) << i;
    }
}

TEST_F(ElfOrders, DuringTheTutorialEveryDrawIsTheTutorialOrder) {
    Floor2Data::guideAvailable = [] { return true; };
    Data().guideStep = "1010";
    // Order 101 has no uses left and roll 20 belongs to 102, yet the tutorial draws 101 each time:
    // it passes over both the counts and the weights.
    Orders().elfOrderItemDatas.at(0).time = 0;
    for (bool first : {true, false}) {
        Script({20});
        M().RefreshElfOrder(OrderSlot(0), first);
        EXPECT_EQ(OrderSlot(0).orderId, "101");
    }
    // The count stays at 0. Going down to -1 would turn it into an order without limit.
    EXPECT_EQ(UsesLeft("101"), 0);
    // With the tutorial done, the same roll of 20 follows the weights again and gives 102.
    Data().guideStep = Floor2Data::kGuideDone;
    Orders().elfOrderItemDatas.at(1).time = 1;
    Script({20});
    M().RefreshElfOrder(OrderSlot(0), true);
    EXPECT_EQ(OrderSlot(0).orderId, "102");
}

TEST_F(ElfOrders, TheDailyResetRefillsTheVideoReplacements) {
    Orders().adTime = 0;
    DaySpanManager::instance()->RefreshData();
    EXPECT_EQ(Orders().adTime.Get(), 3);
    Restart();
    EXPECT_EQ(Orders().adTime.Get(), 3) << "saved with the record";
}

TEST_F(ElfOrders, TheMainExchangeClimbsTheLadderUntilMidnight) {
    Give(ElfShop::kLingQi, 1000);
    std::vector<int64_t> paid;
    for (int i = 0; i < 5; ++i) {
        const int64_t before = Owned(ElfShop::kLingQi);
        EXPECT_EQ(ElfShop::BuyMainExchange(), "");
        paid.push_back(before - Owned(ElfShop::kLingQi));
    }
    // The price climbs 5, 10, 20 and then stays on its last step.
    EXPECT_EQ(paid, (std::vector<int64_t>{5, 10, 20, 20, 20}));
    EXPECT_EQ(Orders().mainShopBuyTime.Get(), 5);
    M().ResetGanLuShop();
    EXPECT_EQ(ElfShop::MainExchangePrice(), 5);

    // A negative amount brings the balance down to exactly 4, one below the first price. The
    // refused purchase then must neither take anything nor move the counter.
    ItemManager::instance()->AddItem(eOtherSource::None, ElfShop::kLingQi, -Owned(ElfShop::kLingQi) + 4);
    EXPECT_EQ(ElfShop::BuyMainExchange(), ElfShop::kNoLingQi);
    EXPECT_EQ(Owned(ElfShop::kLingQi), 4);
    EXPECT_EQ(Orders().mainShopBuyTime.Get(), 0);
}

TEST_F(ElfOrders, TheMannaDayEndsAtTheNextMidnight) {
    // kNow is 10:00 (UTC+8); 13:59:59 later it is 23:59:59.
    SimulationTimer::NowTimeStamp = kNow + (13 * 3600 + 59 * 60 + 59) * 1000LL;
    M().ResetGanLuShop();
    // One second before midnight the day ends one second from now, not 24 hours later.
    EXPECT_EQ(static_cast<int64_t>(Orders().ganLuFinishTime.Get()), Now() + 1000);
}

TEST_F(ElfOrders, MannaOffersCountTheirDailyPurchases) {
    Give(ElfShop::kDiamond, 1000);
    // A reference into the record's list, read again after the reset below, which refills the
    // count in this same entry.
    ElfOrderShopItemData& offer = Orders().ganLuDatas.at(1);  // 18002, 5 a day, 20 diamonds
    ASSERT_EQ(offer.buyTime, 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ElfShop::Buy(offer, false), "");
    EXPECT_EQ(offer.buyTime, 0);
    EXPECT_EQ(Owned("18002"), 5);
    EXPECT_EQ(Owned(ElfShop::kDiamond), 1000 - 5 * 20);
    // A sold-out offer answers with the same empty text as a purchase, so the unchanged item count
    // is what shows that nothing was bought.
    EXPECT_EQ(ElfShop::Buy(offer, false), "") << "sold out: nothing happens";
    EXPECT_EQ(Owned("18002"), 5);
    M().ResetGanLuShop();
    EXPECT_EQ(offer.buyTime, 5);

    // An offer without limit keeps its -1 when the counts are refilled.
    ElfOrderShopItemData unlimited{"302", -1};
    M().SetShopBuyTime(unlimited);
    EXPECT_EQ(unlimited.buyTime, -1);
}

TEST_F(ElfOrders, GoodsCostTheirWholePriceInTheirCurrencyOnce) {
    Script({1, 1, 1});  // the first row of each pool: 201 (15.7 spirit energy), 203 (50 diamonds), 206
    M().RefreshShopGoods();
    ASSERT_EQ(Orders().goodsDatas.size(), 3u);
    EXPECT_EQ(Orders().goodsDatas[0].id, "201");
    EXPECT_EQ(Orders().goodsDatas[1].id, "203");
    Give(ElfShop::kLingQi, 20);
    EXPECT_EQ(ElfShop::Buy(Orders().goodsDatas[1], true), ElfShop::kNoDiamond);
    EXPECT_EQ(Orders().goodsDatas[1].buyTime, 1);
    EXPECT_EQ(ElfShop::Buy(Orders().goodsDatas[0], true), "");
    // The price of 15.7 is charged without its fraction: 20 - 15 = 5.
    EXPECT_EQ(Owned(ElfShop::kLingQi), 5);
    EXPECT_EQ(Owned("18002"), 1);
    EXPECT_EQ(Orders().goodsDatas[0].buyTime, 0);
    EXPECT_EQ(ElfShop::Buy(Orders().goodsDatas[0], true), "");
    EXPECT_EQ(Owned(ElfShop::kLingQi), 5) << "bought once per cycle";
}

TEST_F(ElfOrders, PaidRefreshesClimbTheirPricesAndRestartTheCycle) {
    Give(ElfShop::kDiamond, 1000);
    M().ResetGoodsShop(true);
    std::vector<int64_t> paid;
    for (int i = 0; i < 5; ++i) {
        // A second passes before each refresh, so a finish time left over from the previous one
        // would fail the check for a full cycle.
        Seconds(1);
        const int64_t before = Owned(ElfShop::kDiamond);
        EXPECT_EQ(ElfShop::PaidRefresh(), "");
        paid.push_back(before - Owned(ElfShop::kDiamond));
        EXPECT_EQ(static_cast<int64_t>(Orders().goodsFinishTime.Get()), Now() + 14400 * 1000) << "a full cycle from now";
    }
    // The five prices add up to 160, and the last step of 50 repeats. The sixth try is refused
    // because the refreshes have run out, not the diamonds.
    EXPECT_EQ(paid, (std::vector<int64_t>{10, 20, 30, 50, 50}));
    EXPECT_EQ(ElfShop::PaidRefresh(), ElfShop::kNoRefresh);
    EXPECT_EQ(Owned(ElfShop::kDiamond), 1000 - 160);
    M().ResetGoodsShop(true);
    EXPECT_EQ(Orders().refreshTime.Get(), 5);

    // Leaves 9 diamonds, one below the first price again in force after the reset. The refusal
    // must not use up one of the five refreshes.
    ItemManager::instance()->AddItem(eOtherSource::None, ElfShop::kDiamond, -Owned(ElfShop::kDiamond) + 9);
    EXPECT_EQ(ElfShop::PaidRefresh(), ElfShop::kNoDiamond);
    EXPECT_EQ(Orders().refreshTime.Get(), 5);
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
