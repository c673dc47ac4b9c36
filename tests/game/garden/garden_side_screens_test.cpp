// The garden's album, shop and tasks: page and stage rewards paid once and saved at once, the
// discounted suit of the garden activity, buying, owned decorations sold out, task rows and their
// rewards, and the countdown's formats.
#include <gtest/gtest.h>

#include "game/garden/ui/garden_shop_ui.h"
#include "game/garden/ui/garden_sticker_ui.h"
#include "tests/game/garden/garden_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Each screen test prepares the shared record, opens a screen by name and calls its click handlers
// directly, then reads the widgets, the item counts and the record. Clicks change the record and
// the counts, so amounts are noted before a click and compared as differences afterwards. Data
// changed behind an open album is followed by RefreshContent before its widgets are read. Tables,
// unlocked decorations and task lists are set before the screen opens, because it builds its rows
// from them. The countdown test at the end needs no screen and checks a plain formatting function.
class GardenScreensTest : public GardenTest {
protected:
    // The base set-up runs first and the screens are registered before any test opens one by name.
    // The frames let start-up work finish, so it does not mix with the counts that the tests take.
    void SetUp() override {
        GardenTest::SetUp();
        RegisterGardenScreens();
        Manager();
        Frames(20);
    }
    // Goes through AddSticker instead of writing to the list in the record, so whatever the
    // manager does for a new sticker happens here too. The ids must exist in the sticker table.
    static void Own(std::initializer_list<const char*> ids) {
        for (const char* id : ids) GardenManager::AddSticker(Configs::Get_CLStickers(id));
    }
};

TEST_F(GardenScreensTest, APageRewardIsPaidOnceForACompletePageAndSavedAtOnce) {
    Own({"ST101", "ST102"});
    auto* album = Open<GardenStickerUI>("GardenStickerUI");
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->page, 1) << "the first page of the table";
    EXPECT_EQ(album->Txt_PageRewardCount->text(), "x30") << "10 diamonds for each of the page's 3 stickers";
    EXPECT_EQ(album->Txt_PageProgress->text(), "<color=#E2B253>2</color><color=#895036>/3</color>");
    const int64_t diamonds = Count("1002");
    // With 2 of 3 stickers the claim only raises the toast and pays nothing.
    album->ButtonPageRewardClicked();
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{GardenStickerUI::kNotComplete}));
    EXPECT_EQ(Count("1002"), diamonds);

    Own({"ST103"});
    album->RefreshContent();
    // The selector entries count from 0 while pages count from 1, so entry 0 is page 1.
    EXPECT_TRUE(album->selectList[0].Img_RedDot->activeSelf());
    // Taken right before the click. No frame runs before the comparison, so a higher count can
    // only come from a save made inside the handler.
    const int64_t saves = PlayerData::wholeSaveCount;
    album->ButtonPageRewardClicked();
    EXPECT_EQ(Count("1002") - diamonds, 30);
    EXPECT_TRUE(Garden().stickerPages[1].isReceive);
    EXPECT_GT(PlayerData::wholeSaveCount, saves) << "saved at once, not on the next frame";
    EXPECT_FALSE(album->Btn_PageReward->gameObject()->activeSelf());
    EXPECT_FALSE(album->selectList[0].Img_RedDot->activeSelf());
    // The button is hidden by now, but the handler is called directly, so the refusal has to come
    // from the handler and not from the hidden button.
    album->ButtonPageRewardClicked();
    EXPECT_EQ(Count("1002") - diamonds, 30) << "once";

    // The other page's red dot shows on the selector while it is not the current page.
    Own({"ST201", "ST202"});
    // Page 2 is complete and unpaid while page 1 is shown. Page 1 has been paid, so once page 2 is
    // selected no other page has a reward waiting and the dot goes off.
    album->RefreshContent();
    EXPECT_TRUE(album->Img_SelectRedDot->activeSelf());
    album->SelectPage(2);
    EXPECT_FALSE(album->Img_SelectRedDot->activeSelf());
    EXPECT_EQ(album->Txt_PageRewardCount->text(), "x20");
}

TEST_F(GardenScreensTest, StageRewardsArePaidLowestFirstOneAClaim) {
    Own({"ST101"});
    auto* album = Open<GardenStickerUI>("GardenStickerUI");
    ASSERT_NE(album, nullptr);
    const int64_t gold = Count("1001"), diamonds = Count("1002");
    // One sticker is below the first threshold of 2, so nothing is paid and the record stays at 0.
    album->ButtonStageRewardClicked();
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{GardenStickerUI::kNotComplete}));
    EXPECT_EQ(Garden().recordStickerReward, 0);

    Own({"ST102", "ST103", "ST201", "ST202"});  // past both thresholds
    album->RefreshContent();
    // Progress is shown against the next unpaid stage, so five stickers read 5/2 although the
    // second stage is passed too.
    EXPECT_EQ(album->Txt_StageProgress->text(), "<color=#D8E05D>5</color><color=#E2B253>/2</color>");
    album->ButtonStageRewardClicked();
    EXPECT_EQ(Count("1001") - gold, 2000);
    EXPECT_EQ(Count("1002"), diamonds) << "one stage per claim";
    // The record keeps the threshold just paid, and the next claim goes on from there: 0, then 2,
    // then 4. Were both stages paid in one claim, the diamonds would already have changed above.
    EXPECT_EQ(Garden().recordStickerReward, 2);
    album->ButtonStageRewardClicked();
    EXPECT_EQ(Count("1002") - diamonds, 30);
    EXPECT_EQ(Garden().recordStickerReward, 4);
    EXPECT_TRUE(album->Obj_AllDone->activeSelf());
    EXPECT_FALSE(album->Img_StageReward->gameObject()->activeSelf());
    EXPECT_EQ(album->Txt_StageProgress->text(), "<color=#D8E05D>5</color>");
    // No stage is left. Both totals are measured from the start of the test, so 2000 and 30 show
    // that this claim added nothing.
    album->ButtonStageRewardClicked();
    EXPECT_EQ(Count("1001") - gold, 2000);
    EXPECT_EQ(Count("1002") - diamonds, 30);
}

TEST_F(GardenScreensTest, TheActivitysSuitLeadsAtItsDiscountAndBuyingSpendsTheCurrency) {
    auto* shop = Open<GardenShopUI>("GardenShopUI");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->currentSuit, "S2") << "the activity's reward icon is suit S2's picture";
    EXPECT_EQ(shop->suitIds, (std::vector<std::string>{"S2", "S1"}));
    EXPECT_TRUE(shop->Obj_Current->activeSelf());
    EXPECT_FALSE(shop->Obj_SuitInfo->activeSelf());
    shop->OnGainClicked();
    EXPECT_TRUE(shop->Obj_SuitInfo->activeSelf());
    EXPECT_EQ(shop->Txt_SuitInfoName->text(), "田园小清新");
    shop->OnRewardPanelClicked();
    EXPECT_FALSE(shop->Obj_SuitInfo->activeSelf());
    // A borrowed pointer: the shop's list owns the item. It belongs to the suit shown at this
    // moment, so the first item is fetched again after switching suits.
    GardenShopItem* dice = shop->ShopItems[0].get();
    ASSERT_EQ(dice->cfg->id, "402");
    EXPECT_TRUE(dice->IsDiscount);
    EXPECT_EQ(dice->Txt_Price->text(), "8");
    EXPECT_EQ(dice->Txt_OriginPrice->text(), "10");
    EXPECT_TRUE(dice->Txt_OriginPrice->gameObject()->activeSelf());

    // One less than the discounted price of 8, so the refusal is tested right at the limit.
    SetCount("1002", 7);
    dice->OnBuyClicked();
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"钻石不足"}));
    EXPECT_EQ(Count("1002"), 7);
    SetCount("1002", 20);
    const int64_t before = Count("8001");
    dice->OnBuyClicked();
    // 20 - 8 = 12: the discounted price is charged, not the original 10.
    EXPECT_EQ(Count("1002"), 12);
    EXPECT_EQ(Count("8001") - before, 1);
    // The entries are sorted by id as 401, 402, 403, so index 1 is the article just bought.
    EXPECT_EQ(Garden().shopData[1].buyCount, 1);

    // The other suit is not discounted.
    shop->ButtonSuitRightClicked();
    GardenShopItem* energy = shop->ShopItems[0].get();
    EXPECT_EQ(energy->cfg->id, "401");
    EXPECT_FALSE(energy->IsDiscount);
    EXPECT_EQ(energy->Txt_Count->text(), "x20");
    EXPECT_FALSE(energy->Txt_OriginPrice->gameObject()->activeSelf());
    // S1 is the last of the two suits, so there is nothing further to the right.
    EXPECT_FALSE(shop->Btn_SuitRight->gameObject()->activeSelf());
    EXPECT_FALSE(shop->Obj_Product->activeSelf()) << "no store pack on sale";
}

TEST_F(GardenScreensTest, AnOwnedDecorationIsSoldOutAndLastAndWithoutAnActivityNothingIsDiscounted) {
    // The only activity ended in 2001, so none is running. This leaves no current suit and
    // switches off the discount, although article 402 still has a nowPrice of 8 below its price of
    // 10.
    Retable("Activity", "##Header##|id|name|type|startTime|endTime|level|levelTips|rewardIcon\r\n"
                        "##Type##|string|string|int|string|string|int|string|string\r\n"
                        "201|garden|3|2000-01-01-00:00:00|2001-01-01-00:00:00|2|tips|suit_S2\r\n");
    // The decoration's article comes first by id.
    Retable("CLShop", "##Header##|id|itemID|suit|activityId|times|num|priceType|nowPrice|price\r\n"
                      "##Type##|string|string|string|string[]|int|int|string|int|int\r\n"
                      "399|D1|S2|201|1|1|CL1001|200|260\r\n401|1003|S1|201|5|20|CL1001|40|40\r\n"
                      "402|8001|S2|201|10|1|1002|8|10\r\n");
    DecorationManager::GetDecorationItemData("D1")->isUnlock = true;
    // The load rebuilds the shop entries, so it comes after both the new tables and the unlock.
    // Done earlier, it would miss article 399 and the fact that D1 is owned.
    GardenManager::DeSerialize("");
    auto* shop = Open<GardenShopUI>("GardenShopUI");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->currentSuit, "");
    // By id the entries run 399, 401, 402. The suits follow their first appearance, S2 from 399
    // and S1 from 401.
    EXPECT_EQ(shop->suitIds, (std::vector<std::string>{"S2", "S1"})) << "in the order of the entries";
    EXPECT_EQ(shop->ShopItems[0]->cfg->id, "402");
    // Sorted by id alone, 399 would lead its suit, so its place after 402 comes from being sold
    // out.
    EXPECT_EQ(shop->ShopItems[1]->cfg->id, "399") << "the owned decoration goes last";
    EXPECT_TRUE(shop->ShopItems[1]->IsSellOut());
    EXPECT_TRUE(shop->ShopItems[1]->Obj_SellOut->activeSelf());
    EXPECT_FALSE(shop->ShopItems[0]->IsDiscount);
    // Well above the price of 200, so the purchase cannot fail for lack of money.
    SetCount("CL1001", 1000);
    shop->ShopItems[1]->OnBuyClicked();
    EXPECT_EQ(Count("CL1001"), 1000) << "a sold-out article is not sold";
}

TEST_F(GardenScreensTest, TaskRowsShowTheirProgressAndPayTheirRewardOnce) {
    // One task exactly complete, one past its target and one short of it. The rows keep the order
    // of this list, which the indexes below depend on.
    Garden().tasks = {{"CT02", 2, 1, false}, {"CT01", 7, 6000, false}, {"CT03", 27, 1, false}};
    auto* screen = Open<GardenTaskUI>("GardenTaskUI");
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->rows.size(), 3u);
    GardenTaskItem* decoration = screen->rows[0].get();
    GardenTaskItem* income = screen->rows[1].get();
    GardenTaskItem* recipes = screen->rows[2].get();
    EXPECT_EQ(decoration->Txt_Progress->text(), "1 / 1");
    EXPECT_EQ(decoration->Txt_Desc->text(), "解锁装饰花园灯") << "the decoration's name in {num}";
    // The text shows the real progress even beyond the target, while the slider stops at 1 and
    // does not reach 6000 / 5000 = 1.2.
    EXPECT_EQ(income->Txt_Progress->text(), "6000 / 5000");
    EXPECT_FLOAT_EQ(income->Slider_Progress->value(), 1);
    EXPECT_EQ(income->Txt_Desc->text(), "累计营业收入5000金币");
    EXPECT_TRUE(income->Btn_Receive->gameObject()->activeSelf());
    EXPECT_FALSE(income->Btn_Goto->gameObject()->activeSelf());
    EXPECT_EQ(recipes->Txt_Progress->text(), "1 / 3");
    EXPECT_FALSE(recipes->fullfilled);
    EXPECT_TRUE(recipes->Btn_Goto->gameObject()->activeSelf());

    const int64_t dice = Count("8001");
    income->ButtonReceiveClicked();
    EXPECT_EQ(Count("8001") - dice, 2);
    EXPECT_TRUE(Garden().tasks[1].isReceive);
    EXPECT_TRUE(income->Obj_Finished->activeSelf());
    EXPECT_FALSE(income->Btn_Receive->gameObject()->activeSelf());
    // Both handlers are called directly, whatever their buttons show. The first task is already
    // received and the other stands at 1 of 3, so the dice count must stay where it was.
    income->ButtonReceiveClicked();
    recipes->ButtonReceiveClicked();
    EXPECT_EQ(Count("8001") - dice, 2) << "once, and only when complete";
    EXPECT_FALSE(Garden().tasks[2].isReceive);
}

class GardenCountdown : public kitchen_test::Test {};

// The limits belong to the smaller unit: exactly 86400 seconds still reads as 24 hours and exactly
// 3600 as 60:00, and only 86401 gives one day. Smaller units are cut off, not rounded, so the 9
// seconds of the first case and the 5 of the fourth disappear.
TEST_F(GardenCountdown, TheFormatChangesAtADayAndAnHour) {
    struct Case {
        int64_t seconds;
        const char* text;
    } cases[] = {
        {2 * 86400 + 5 * 3600 + 9, "02天05时"}, {86400 + 1, "01天00时"}, {86400, "24时00分"},
        {3 * 3600 + 7 * 60 + 5, "03时07分"},    {3600, "60:00"},         {59, "00:59"},
    };
    for (const auto& c : cases) EXPECT_EQ(GardenActivityCutDown::Format(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
