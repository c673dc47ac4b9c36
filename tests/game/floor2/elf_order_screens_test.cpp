// The elf order and shop screens: the tile's wait, skip and replace; the shop's tabs, countdowns,
// exchange and offers, through their buttons on the manual clock.
#include <gtest/gtest.h>

#include "game/floor2/elf_order_manager.h"
#include "game/floor2/ui/elf_order_ui.h"
#include "game/floor2/ui/elf_shop_ui.h"
#include "game/managers/item_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"
#include "tests/game/floor2/floor2_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

class ElfOrderScreens : public Floor2Test {
protected:
    static ElfOrderData& Orders() { return Data().elfOrderData; }
    static int64_t Owned(const std::string& id) { return ItemManager::instance()->GetItemData(id)->count.Get(); }
    static void Give(const std::string& id, int64_t n) { ItemManager::instance()->AddItem(eOtherSource::None, id, n); }
    void Press(ButtonExt* b) {
        ASSERT_NE(b, nullptr);
        Frames(5, 0.1f);  // past the repeat guard
        b->OnClicked();
        Frames(1);
    }
    static std::string TextOf(TextExt* t) { return t ? t->text() : std::string("<none>"); }
};

TEST_F(ElfOrderScreens, TimeTextsShowTheHoursOfTheDayPart) {
    const int64_t left = (3600 + 5 * 60 + 9) * 1000LL;
    EXPECT_EQ(StoneOrderItem::TimeText(left), "01:05:09");
    EXPECT_EQ(StoneOrderItem::TimeText(left + 24 * 3'600'000LL), "01:05:09");
    EXPECT_EQ(ElfShopUI::Countdown(left, true), "01时05分09秒");
    EXPECT_EQ(ElfShopUI::Countdown(-5, false), "00:00:00");
}

TEST_F(ElfOrderScreens, AWaitingTileCountsDownAndShowsTheOrderWhenTheWaitEnds) {
    ElfOrderSlotData& slot = Orders().elfOrderSlot[0];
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
    EXPECT_TRUE(UIManager::IsActive(eUIType::ElfOrderConfirmUI)) << "too few diamonds keep the popup";
    Give(ElfShop::kDiamond, 25);
    Orders().elfOrderItemDatas.at(1).time = 1;
    Script({11});  // order 102
    Press(confirm->Btn_Diamond.get());
    EXPECT_EQ(Owned(ElfShop::kDiamond), 15);
    EXPECT_EQ(Orders().elfOrderSlot[0].orderId, "102");
    EXPECT_EQ(Orders().elfOrderSlot[0].finishTime.Get(), 0.0);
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
    EXPECT_EQ(Owned(ElfShop::kLingQi), 35);
    EXPECT_EQ(TextOf(ganLu.Txt_Price.get()), "10");
    ElfOrderShopItem& offer = *ganLu.offers.at(0);
    EXPECT_EQ(TextOf(offer.Txt_Times.get()), "次数：5/5");
    Press(offer.Btn_Buy.get());
    EXPECT_EQ(TextOf(offer.Txt_Times.get()), "次数：4/5");
    EXPECT_EQ(Owned(ElfShop::kDiamond), 80);

    Press(shop->Btn_Goods.get());
    ElfShopGoodsPanel& goods = *shop->goodsPanel;
    EXPECT_TRUE(goods.gameObject()->activeSelf());
    EXPECT_FALSE(ganLu.gameObject()->activeSelf());
    EXPECT_EQ(TextOf(goods.Txt_Left.get()), "剩余:5次");
    Press(goods.Btn_Refresh.get());
    EXPECT_EQ(Owned(ElfShop::kDiamond), 70);
    EXPECT_EQ(TextOf(goods.Txt_Left.get()), "剩余:4次");
    EXPECT_EQ(TextOf(goods.Txt_Price.get()), "20");
    ElfOrderShopItem& first = *goods.offers.at(0);
    Press(first.Btn_Buy.get());
    EXPECT_TRUE(first.SoldOut->activeSelf());
}

TEST_F(ElfOrderScreens, TheMannaShopResetsAtMidnightWhileItIsOpen) {
    Give(ElfShop::kLingQi, 100);
    auto* shop = Open<ElfShopUI>(eUIType::ElfShopUI);
    ASSERT_NE(shop, nullptr);
    ElfShopGanLuPanel& ganLu = *shop->ganLuPanel;
    Press(ganLu.Btn_Exchange.get());
    EXPECT_EQ(TextOf(ganLu.Txt_Price.get()), "10");
    // 10:00 now: 14 hours to midnight.
    EXPECT_EQ(TextOf(ganLu.Txt_Time.get()), "14时00分00秒");
    Away(14 * 3'600'000LL);
    Seconds(1);
    EXPECT_EQ(TextOf(ganLu.Txt_Price.get()), "5");
    EXPECT_EQ(Orders().mainShopBuyTime.Get(), 0);
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
