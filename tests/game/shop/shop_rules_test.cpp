// The shop record and its rules on the manual clock: the first fill, the prop pools, refresh counts,
// stamps, the monthly card's daily reward by day of the year, the ad-free rights and the
// subscriptions' end times.
#include <gtest/gtest.h>

#include "game/managers/day_span_manager.h"
#include "game/shop/shop_data.h"
#include "shop_test_support.h"

namespace shop_test {
namespace {

class ShopRules : public ShopTest {};

TEST_F(ShopRules, ANewRecordIsFilledFromTheTablesAndSurvivesItsText) {
    ShopData& d = Shop();
    EXPECT_EQ(d.freeDiamondCount.Get(), 3);  // G018
    EXPECT_EQ(d.freeMoneyCount.Get(), 3);    // G020
    EXPECT_EQ(d.propRefreshCount.Get(), 5);  // G016
    EXPECT_EQ(d.shopDiamondDatas.size(), Configs::instance().ShopDimond().size());
    for (const auto& p : d.shopDiamondDatas) EXPECT_TRUE(p.isDouble) << p.id;
    EXPECT_EQ(d.shopGiftPackDatas.size(), Configs::instance().ShopGift().size());
    EXPECT_EQ(d.growFundItemDatas.size(), Configs::instance().GrowFund().size());
    EXPECT_EQ(d.stampRefreshTime.Get(), Stamp(engine::DateTime(2026, 6, 2)));
    EXPECT_EQ(d.propRefreshTime.Get(), Stamp(engine::DateTime(2026, 6, 1, 12, 15, 0)));  // + G015's 15 minutes
    EXPECT_EQ(d.lastGetAdRewardDate, -1);
    // Every field goes through the text and back.
    d.stampCount = 4;
    d.isReceive = true;
    d.monthlyCardTime = 123456.0;
    d.lastGetMonthlyRewardDate = 99;
    d.growFundUnlock = true;
    d.growFundFinished = true;
    d.basketfulTime = 77;
    d.isHighBasketfulUnlock = true;
    d.lastGetAdRewardDate = 45;
    d.subscription.AddDayTime("ad103", -1);
    d.shopSpecialGiftPackDatas.push_back({"SGC1001", "ShopGiftClothes", 2, 5.5});
    d.shopGiftPackDatas[0].signDay = 3;
    d.shopGiftPackDatas[0].isPopUp = true;
    auto back = ShopData::FromText(d.ToText());
    EXPECT_EQ(back->ToText(), d.ToText());
    EXPECT_EQ(back->stampCount.Get(), 4);
    EXPECT_EQ(back->shopGiftPackDatas[0].signDay.Get(), 3);
    EXPECT_EQ(back->subscription.subscriptions.at(0).time.Get(), -1);
    EXPECT_EQ(back->shopSpecialGiftPackDatas.back().buyCount.Get(), 2);
    EXPECT_EQ(back->shopPropDatas.size(), d.shopPropDatas.size());
}

TEST_F(ShopRules, AnUnreadableTextGivesANewRecordAndKeepsTheText) {
    ShopData::DeSerialize("not base64 at all!", false);
    EXPECT_EQ(Shop().freeDiamondCount.Get(), 3);
    EXPECT_EQ(PlayerData::GetString(PlayerData::SideKey("PB_ShopData")).value_or(""), "not base64 at all!");
}

TEST_F(ShopRules, PropOffersComeOnePerPoolFromTheRowsOfTheStoreLevel) {
    // Level 1: pool 1 has two rows, pool 2 none of level 1 (its rows need 2 and 3), pools 3 to 6 none.
    ShopManager::instance()->RandomShopPropData();
    ASSERT_EQ(Shop().shopPropDatas.size(), 1u);
    EXPECT_TRUE(Shop().shopPropDatas[0].id == "501" || Shop().shopPropDatas[0].id == "502");
    PlayerData::data().sensitiveData->sceneLevel = 4;
    ShopManager::instance()->RandomShopPropData();
    ASSERT_EQ(Shop().shopPropDatas.size(), 6u) << "pools in the order first met";
    EXPECT_EQ(Shop().shopPropDatas[3].id, "507");
    // Pools 5 and 6 (ink, manuals) draw among their rows of levels 2 and 4.
    EXPECT_TRUE(Shop().shopPropDatas[4].id == "508" || Shop().shopPropDatas[4].id == "509") << Shop().shopPropDatas[4].id;
    EXPECT_TRUE(Shop().shopPropDatas[5].id == "512" || Shop().shopPropDatas[5].id == "513") << Shop().shopPropDatas[5].id;
    ShopManager::instance()->SetShopPropStatus(Shop().shopPropDatas[3].id);
    EXPECT_TRUE(Shop().shopPropDatas[3].isSellOut);
    ShopManager::instance()->SetShopPropStatus("no-such-prop");
}

TEST_F(ShopRules, CountsStampsAndRefreshes) {
    ShopManager* shop = ShopManager::instance();
    for (int i = 0; i < 5; ++i) shop->SetPropRefreshCount(-1);
    EXPECT_EQ(Shop().propRefreshCount.Get(), 0);
    // The next day gives them back.
    DaySpanManager::instance()->RefreshData();
    EXPECT_EQ(Shop().propRefreshCount.Get(), 5);
    shop->SetStampCount(4);
    shop->SetStampCount(2);
    EXPECT_EQ(Shop().stampCount.Get(), 5) << "capped at 5";
    shop->SetStampReceive(true);
    SetNow(engine::DateTime(2026, 6, 2, 9, 30, 0));
    shop->SetStampRefreshTime();
    EXPECT_EQ(Shop().stampCount.Get(), 0);
    EXPECT_FALSE(Shop().isReceive);
    EXPECT_EQ(Shop().stampRefreshTime.Get(), Stamp(engine::DateTime(2026, 6, 3)));
    shop->SetFreeDiamondCount(-1);
    shop->SetFreeMoneyCount(-3);
    EXPECT_EQ(Shop().freeDiamondCount.Get(), 2);
    DaySpanManager::instance()->RefreshData();
    EXPECT_EQ(Shop().freeDiamondCount.Get(), 3);
    EXPECT_EQ(Shop().freeMoneyCount.Get(), 3);
    // A pack row without a record is never doubled.
    EXPECT_FALSE(shop->GetShopDiamondStatus("dm-new"));
    shop->SetShopDiamondStatus("dm-new");
}

TEST_F(ShopRules, TheMonthlyCardOwesOneDailyRewardPerDayOfTheYear) {
    ShopManager* shop = ShopManager::instance();
    EXPECT_TRUE(shop->HasMonthlyExpired()) << "never bought";
    EXPECT_EQ(shop->GetMonthlyDailyRewardTimes(), 0);
    SetNow(engine::DateTime(2026, 3, 1, 10, 0, 0));
    shop->SetMonthlyCardTime(Stamp(engine::DateTime(2027, 12, 1)));
    EXPECT_EQ(shop->GetMonthlyDailyRewardTimes(), 1) << "none taken yet";
    shop->SetLastGetMonthlyRewardDate();
    EXPECT_EQ(shop->GetMonthlyDailyRewardTimes(), 0);
    SetNow(engine::DateTime(2026, 3, 2, 0, 0, 1));
    EXPECT_EQ(shop->GetMonthlyDailyRewardTimes(), 1);
    SetNow(engine::DateTime(2027, 3, 1, 10, 0, 0));
    EXPECT_EQ(shop->GetMonthlyDailyRewardTimes(), 0) << "only the day of the year is compared";
    // The daily reset grants it and takes the day.
    SetNow(engine::DateTime(2026, 3, 2, 8, 0, 0));
    int64_t before = Diamonds();
    DaySpanManager::instance()->RefreshData();
    EXPECT_EQ(Diamonds() - before, 100);
    EXPECT_EQ(shop->GetMonthlyDailyRewardTimes(), 0);
    // Past its end the card is cleared and owes nothing.
    SetNow(engine::DateTime(2027, 12, 2));
    EXPECT_EQ(shop->GetMonthlyDailyRewardTimes(), 0);
    EXPECT_EQ(Shop().monthlyCardTime.Get(), 0);
}

TEST_F(ShopRules, AdFreeRightsAndTheirDailyReward) {
    ShopManager* shop = ShopManager::instance();
    EXPECT_FALSE(shop->AdFreeIsValid());
    ItemManager::instance()->AddItem(eOtherSource::AD, "20001", 2);
    EXPECT_TRUE(shop->AdFreeIsValid());
    shop->UseAdFree();
    EXPECT_EQ(Count("20001"), 1);
    shop->Subscription().AddDayTime("ad102", 30);
    shop->UseAdFree();
    EXPECT_EQ(Count("20001"), 1) << "a valid subscription spends no card";
    // ad101's daily reward: once a day, and never while ad103 holds.
    shop->Subscription().AddDayTime("ad101", 7);
    shop->ProvideAdFree();
    shop->ProvideAdFree();
    EXPECT_EQ(Count("20001"), 6);
    SetNow(engine::DateTime(2026, 6, 2, 12, 0, 0));
    shop->Subscription().AddDayTime("ad103", -1);
    shop->ProvideAdFree();
    EXPECT_EQ(Count("20001"), 6);
}

TEST_F(ShopRules, SubscriptionsExtendFromTheLaterOfNowAndTheirEnd) {
    SubscriptionManager& s = ShopManager::instance()->Subscription();
    EXPECT_FALSE(s.IsValid("ad101")) << "never bought";
    EXPECT_EQ(s.subscriptions.size(), 1u) << "a read makes its entry";
    s.Get("ad101").time = Stamp(engine::DateTime(2026, 5, 1));  // ended
    s.AddDayTime("ad101", 7);
    EXPECT_EQ(s.Get("ad101").time.Get(), Stamp(engine::DateTime(2026, 6, 8, 12, 0, 0)));
    s.AddDayTime("ad101", 7);
    EXPECT_EQ(s.Get("ad101").time.Get(), Stamp(engine::DateTime(2026, 6, 15, 12, 0, 0)));
    s.Get("ad102").time = Stamp(engine::DateTime(2026, 6, 3, 0, 0, 0));  // 36 hours left
    EXPECT_EQ(s.GetRemainingDay("ad102"), 1);
    s.AddDayTime("ad103", -1);
    EXPECT_TRUE(s.IsValid("ad103"));
    EXPECT_EQ(s.GetRemainingTime("ad103"), 0);
    // A permanent right stays permanent when a timed one is added to it.
    s.AddDayTime("ad103", 30);
    EXPECT_EQ(s.Get("ad103").time.Get(), -1);
    s.Remove("ad101");
    EXPECT_EQ(s.Get("ad101").time.Get(), 0);
}

}  // namespace
}  // namespace shop_test
