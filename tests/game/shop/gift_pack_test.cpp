// Gift packs on the manual clock: the offer and pop-up condition tables, the new-record and reset
// rules across day and week boundaries, the recompute with its one-time pop-ups, a record whose row
// left the table, the sign-in days and lapse, and gift-code replies.
#include <gtest/gtest.h>

#include "game/garden/ui/garden_shop_ui.h"
#include "game/managers/day_span_manager.h"
#include "game/shop/gift_code_manager.h"
#include "game/shop/shop_data.h"
#include "game/shop/shop_special_gift_manager.h"
#include "game/staff/employee_manager.h"
#include "game/shop/ui/shop_gift_pages.h"
#include "game/shop/ui/shop_offer_pop_ups.h"
#include "game/shop/ui/shop_wealth_offers.h"
#include "game/shop/ui/shop_sign_gift_ui.h"
#include "shop_test_support.h"

namespace shop_test {
namespace {

// Drives the shop through its singletons: a test sets the clock, the store level and the saved
// records by hand, calls a manager or a page helper, and checks what comes back and what the
// records now hold. Conditions and windows decide whether a pack shows, purchase counts and finish
// times decide when it refills, and the page, tile and countdown helpers read the result. The
// helpers here reach live state, so a value written by one line is what the next call reads. Many
// tests are one long sequence, and moving a line changes what the later expectations start from.
class GiftPack : public ShopTest {
protected:
    static ShopGiftPackData& P(const std::string& id) { return *ShopManager::instance()->GetGiftPack(id); }
    static void Level(int level) { PlayerData::data().sensitiveData->sceneLevel = level; }
    static ShopManager& M() { return *ShopManager::instance(); }
};

// With level 3 and score 150, types 1 and 2 are each tried at the exact value and one above it,
// which pins the comparison as "at least". Types 0, 10 and -1 have no rule and must come out
// false, not true by default.
TEST_F(GiftPack, OfferConditionsFollowTheirTable) {
    Level(3);
    PlayerData::data().sensitiveData->envScore = 150;
    struct Case {
        int type;
        const char* num;
        bool holds;
    } cases[] = {
        {1, "3", true},  {1, "4", false}, {1, "x", true},  // an unreadable value counts as 0
        {2, "150", true}, {2, "151", false}, {0, "0", false}, {10, "0", false}, {-1, "0", false},
        {7, "NOPE", false}, {8, "NOPE", false},  // an employee the roster does not hold
    };
    for (const Case& c : cases) EXPECT_EQ(M().CheckConditionIsFull(c.type, c.num), c.holds) << c.type << " " << c.num;
    // The hero is hired from the start: 8 holds and 7 does not.
    EXPECT_TRUE(M().CheckConditionIsFull(8, "YG101"));
    EXPECT_FALSE(M().CheckConditionIsFull(7, "YG101"));
    EXPECT_TRUE(M().CheckConditionIsFull(5, "1"));
    EXPECT_TRUE(M().CheckConditionIsFull(9, "1"));
    EXPECT_FALSE(M().CheckConditionIsFull(9, "2"));
}

// At level 12 the number must match exactly: "11" fails for types 8 and 9 although the store is
// past that level. A type 9 value needs all three parts, so "12:4001" is refused.
TEST_F(GiftPack, PopUpConditionsHoldOnlyInTheirContext) {
    Level(12);
    struct Case {
        int type;
        const char* num;
        // Where the check is made from. Types 8, 9 and 10 hold only when it equals their own type,
        // while type 1 ignores it and holds at context 0.
        int context;
        bool holds;
    } cases[] = {
        {1, "12", 0, true},       {1, "13", 9, false},
        {8, "12", 8, true},       {8, "12", 0, false},      {8, "11", 8, false},
        {9, "12:4001:0", 9, true}, {9, "12:4001:0", 10, false}, {9, "12:4001:0", 0, false},
        {9, "11:4001:0", 9, false}, {9, "12:4001", 9, false},
        {10, "12:4001:0", 10, true}, {10, "12:4001:0", 9, false},
        {7, "no-such-task", 0, false}, {11, "1", 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(M().CheckJumpConditionIsFull(c.type, c.num, c.context), c.holds) << c.type << " " << c.num << " @" << c.context;
    // The third part of the value is compared with the number of that item held. With one 4001 in
    // hand, "12:4001:0" stops holding and "12:4001:1" begins to.
    ItemManager::instance()->AddItem(eOtherSource::None, "4001", 1);
    EXPECT_FALSE(M().CheckJumpConditionIsFull(9, "12:4001:0", 9));
    EXPECT_TRUE(M().CheckJumpConditionIsFull(9, "12:4001:1", 9));
    // The same call was true in the table above, before the item was added, so this line must stay
    // after AddItem.
    EXPECT_FALSE(M().CheckJumpConditionIsFull(8, "12", 8));
}

// The daily time is the next midnight and the weekly time the next Monday's midnight. A record
// made on Wednesday 3 June at exactly 00:00 gets 4 June, not the midnight it was made on, and one
// made on a Monday waits a full week.
TEST_F(GiftPack, NewRecordsTakeTheirResetTimesByKind) {
    struct Case {
        engine::DateTime at;
        engine::DateTime daily, weekly;
    } cases[] = {
        {engine::DateTime(2026, 6, 1, 23, 59, 0), engine::DateTime(2026, 6, 2), engine::DateTime(2026, 6, 8)},  // a Monday
        {engine::DateTime(2026, 6, 7, 10, 0, 0), engine::DateTime(2026, 6, 8), engine::DateTime(2026, 6, 8)},   // a Sunday
        {engine::DateTime(2026, 6, 3, 0, 0, 0), engine::DateTime(2026, 6, 4), engine::DateTime(2026, 6, 8)},
    };
    for (const Case& c : cases) {
        SetNow(c.at);
        // Emptied for each case so that SetShopGiftPackData has to make every record at the case's
        // own time. A record left from the case before would still carry the earlier times.
        Shop().shopGiftPackDatas.clear();
        M().SetShopGiftPackData();
        EXPECT_EQ(P("dailyPack_1").dailyFinshTime.Get(), Stamp(c.daily));
        EXPECT_TRUE(P("dailyPack_1").isShow);
        EXPECT_EQ(P("weekPack_1").weekFinishTime.Get(), Stamp(c.weekly));
        EXPECT_EQ(P("dailyPack_1").buyCount.Get(), 3);
        EXPECT_EQ(P("signPack_1").signDay.Get(), 1);
        EXPECT_FALSE(P("growPack_1").isShow);
    }
    // The limited pack's window 2026-03-01 .. 2027-06-30.
    SetNow(engine::DateTime(2027, 7, 1));
    Shop().shopGiftPackDatas.clear();
    M().SetShopGiftPackData();
    EXPECT_FALSE(P("limitPack_1").isShow);
    // Level 5 satisfies the packs' level conditions, so from here the limited pack can only be
    // held back by its window. The refresh is needed because isShow is stored and does not follow
    // the level by itself.
    Level(5);
    M().RefreshShopGiftPack(0, 0);
    EXPECT_FALSE(P("limitPack_1").isShow) << "outside its window though its conditions hold";
    EXPECT_TRUE(P("clgPropPack_1").isShow);
    EXPECT_FALSE(P("growPack_1").isShow) << "its three hired employees are missing";
}

// At noon on Wednesday 3 June a reset gives the daily pack 4 June and the weekly pack Monday 8
// June. The limited daily pack shows that the two effects are separate: its count goes back to 3
// even though it is hidden.
TEST_F(GiftPack, ResetsRefillByKindAndALapsedLimitedDailyPackIsHidden) {
    SetNow(engine::DateTime(2026, 6, 3, 12, 0, 0));  // a Wednesday
    for (const char* id : {"dailyPack_1", "weekPack_1", "limitDaily_1", "limitPack_1"}) P(id).buyCount = 0;
    P("limitDaily_1").isShow = true;
    P("limitPack_1").isShow = true;
    // The last id has no pack behind it and is passed so that a reset of an unknown id has to
    // return quietly. Going through P with it would dereference a missing record.
    for (const char* id : {"dailyPack_1", "weekPack_1", "limitDaily_1", "limitPack_1", "growPack_1", "gone"})
        M().ResetShopGiftPack(id);
    EXPECT_EQ(P("dailyPack_1").buyCount.Get(), 3);
    EXPECT_EQ(P("dailyPack_1").dailyFinshTime.Get(), Stamp(engine::DateTime(2026, 6, 4)));
    EXPECT_EQ(P("weekPack_1").buyCount.Get(), 3);
    EXPECT_EQ(P("weekPack_1").weekFinishTime.Get(), Stamp(engine::DateTime(2026, 6, 8)));
    EXPECT_EQ(P("limitDaily_1").buyCount.Get(), 3);
    EXPECT_FALSE(P("limitDaily_1").isShow);
    EXPECT_FALSE(P("limitPack_1").isShow);
    EXPECT_EQ(P("limitPack_1").buyCount.Get(), 0) << "limited packs do not come back";
}

// A load takes windows from the table and not from the save: the finish time of 1 written here is
// replaced by the table's end, 2027-06-30 23:59:59, and the pack shows again.
TEST_F(GiftPack, EditedWindowsApplyAtTheNextLoadAndNewRowsGetRecords) {
    P("limitPack_1").limitFinishTime = 1;
    P("limitPack_1").isShow = false;
    Shop().shopGiftPackDatas.erase(Shop().shopGiftPackDatas.begin());  // clgPropPack_1 as if new
    Shop().shopSpecialGiftPackDatas.clear();
    Shop().shopSpecialGiftPackDatas.push_back({"SSP1001", "ShopGiftSp", 0, Stamp(engine::DateTime(2026, 5, 30, 10, 0, 0))});
    // The text is taken after all the edits above, so the load sees the altered window, the
    // missing pack and the old offer together. An edit made below this line would not be in it.
    auto text = Shop().ToText();
    PlayerData::data().PB_ShopData = text;
    ShopData::DeSerialize(text, false);
    EXPECT_TRUE(P("limitPack_1").isShow);
    EXPECT_EQ(P("limitPack_1").limitFinishTime.Get(), Stamp(engine::DateTime(2027, 6, 30, 23, 59, 59)));
    // Asserted before anything else uses the pack, since a lookup can give null. The new record is
    // found at the end of the list because the load appends it and leaves the saved ones in place.
    ASSERT_NE(ShopManager::instance()->GetGiftPack("clgPropPack_1"), nullptr);
    EXPECT_EQ(Shop().shopGiftPackDatas.back().id, "clgPropPack_1");
    // The list held one offer before the load; the second is the clothes offer, which the load
    // adds because it had no record.
    ASSERT_EQ(Shop().shopSpecialGiftPackDatas.size(), 2u);
    EXPECT_EQ(Shop().shopSpecialGiftPackDatas[0].endTime, 0) << "the daily offer starts afresh on another day";
    EXPECT_EQ(Shop().shopSpecialGiftPackDatas[1].type, "ShopGiftClothes");
}

// The record without a row is put first, so a refresh that stopped at it would miss the real packs
// behind it and the later expectation of true would fail.
TEST_F(GiftPack, PacksPopUpOnceAndARecordWithoutItsRowIsSkipped) {
    Level(1);
    Shop().shopGiftPackDatas.insert(Shop().shopGiftPackDatas.begin(), ShopGiftPackData{});
    Shop().shopGiftPackDatas.front().id = "removedPack";
    Shop().shopGiftPackDatas.front().buyCount = 1;
    // Starts as true so that the first false can only come from the callback; if the refresh did
    // not call it, the expectation below would fail.
    bool any = true;
    M().RefreshShopGiftPack(0, 0, [&](bool a) { any = a; });
    EXPECT_FALSE(any);
    Level(2);
    M().RefreshShopGiftPack(0, 0, [&](bool a) { any = a; });
    EXPECT_FALSE(any) << "their pop-up also wants a decorated store";
    PlayerData::data().sensitiveData->envScore = 2000;
    M().RefreshShopGiftPack(0, 0, [&](bool a) { any = a; });
    EXPECT_TRUE(any) << "the opening pack and the sign-in pack qualify at level 2";
    // The refresh reports that a pack qualifies but does not mark it as shown; that is left to
    // this call. Both qualifying packs must be marked, since either one alone would keep the
    // answer true.
    M().SetPopUpGiftSatus("clgPropPack_1");
    M().SetPopUpGiftSatus("signPack_1");
    M().RefreshShopGiftPack(0, 0, [&](bool a) { any = a; });
    EXPECT_FALSE(any) << "a pack pops up once";
    EXPECT_TRUE(P("clgPropPack_1").isShow);
    // Sold out: not offered by pop-up even before it ever popped.
    P("clgPropPack_1").isPopUp = false;
    // With its pop-up mark cleared, the zero count is what keeps this pack out. The sign-in pack
    // is still marked from above and cannot turn the answer true.
    P("clgPropPack_1").buyCount = 0;
    M().RefreshShopGiftPack(0, 0, [&](bool a) { any = a; });
    EXPECT_FALSE(any);
}

// The record goes through offered, lapsed, offered again, bought and fully claimed, in that order.
// Setting limitFinishTime again after the lapse is what puts the offer back before the purchase.
TEST_F(GiftPack, SignInPacksUnlockADayOnlyAfterTheLastWasClaimedAndALapseIsNotAPurchase) {
    ShopGiftPackData& s = P("signPack_1");
    s.limitFinishTime = Stamp(engine::DateTime(2026, 6, 1, 13, 0, 0));
    ASSERT_EQ(M().GetSignGiftData().size(), 1u);
    const std::vector<std::string> day1 = {"1002:60", "1001:2000"};
    EXPECT_EQ(ShopSignGiftItem::Claim("signPack_1", 1, day1), "-") << "not bought: the card does nothing";
    // Unbought, the offer runs out: withdrawn once, purchases left untouched.
    EXPECT_TRUE(M().LapseSignGift("signPack_1"));
    EXPECT_FALSE(M().LapseSignGift("signPack_1"));
    EXPECT_EQ(s.buyCount.Get(), 1);
    EXPECT_FALSE(SignGiftBought(s));
    EXPECT_TRUE(M().GetSignGiftData().empty());
    // Bought (the grant lowers the purchases left to 0).
    s.limitFinishTime = Stamp(engine::DateTime(2026, 6, 1, 13, 0, 0));
    M().SetShopGiftPackBuyCount("signPack_1");
    EXPECT_FALSE(M().LapseSignGift("signPack_1")) << "a bought pack does not lapse";
    // Each call stands for a change of day. Three of them leave signDay at 1, because a day is
    // unlocked after the previous one was claimed and missed days do not add up.
    for (int d = 0; d < 3; ++d) M().RefreshSignGift();
    EXPECT_EQ(s.signDay.Get(), 1) << "day 1 unclaimed: no further day unlocks";
    EXPECT_EQ(ShopSignGiftItem::Claim("signPack_1", 2, day1), ShopSignGiftItem::kLater);
    const int64_t diamonds = Diamonds();
    // An empty reply means the reward was given, and the "1002:60" entry accounts for the 60
    // diamonds. The same call again answers kTaken, so a day pays once.
    EXPECT_EQ(ShopSignGiftItem::Claim("signPack_1", 1, day1), "");
    EXPECT_EQ(Diamonds(), diamonds + 60);
    EXPECT_EQ(ShopSignGiftItem::Claim("signPack_1", 1, day1), ShopSignGiftItem::kTaken);
    // Day 1 is claimed by now, so the pass for 2 unlocks and claims day 2, and that claim lets the
    // pass for 3 unlock day 3.
    for (int d = 2; d <= 3; ++d) {
        M().RefreshSignGift();
        EXPECT_EQ(s.signDay.Get(), d);
        EXPECT_EQ(ShopSignGiftItem::Claim("signPack_1", d, {"1001:1"}), "");
    }
    // Day 3 is the last, so one more refresh leaves signDay at 3. With everything received the
    // pack also leaves the sign-in list.
    M().RefreshSignGift();
    EXPECT_EQ(s.signDay.Get(), 3);
    EXPECT_TRUE(s.isAllReceive);
    EXPECT_TRUE(M().GetSignGiftData().empty());
}

TEST_F(GiftPack, PageListsAndTileRulesFollowTheKinds) {
    Level(5);
    M().RefreshShopGiftPack(0, 0);
    EXPECT_EQ(GiftPageIds(1, 1), std::vector<std::string>{"clgPropPack_1"});
    EXPECT_TRUE(GiftPageIds(1, 7).empty());
    P("clgPropPack_1").buyCount = 0;
    EXPECT_TRUE(GiftPageIds(1, 1).empty()) << "a bought once-only pack gets no tile";
    P("dailyPack_1").buyCount = 0;
    EXPECT_EQ(GiftPageIds(2), std::vector<std::string>{"dailyPack_1"}) << "a sold-out daily pack stays";
    EXPECT_EQ(ShopGiftPackItem::BuyRefusal(P("dailyPack_1"), {}), ShopGiftPackItem::kSoldOut);
    EXPECT_EQ(ShopGiftPackItem::BuyRefusal(P("weekPack_1"), {}), "");
    // The first figure is the purchases left, not those made: buyCount was set to 0 above, and 3
    // is the pack's full count.
    EXPECT_EQ(ShopGiftPackItem::NameLine(P("dailyPack_1"), *Configs::Get_ShopGift("dailyPack_1")), "每日特惠(0/3)");
    // 26 hours and 61 seconds are 1 day, 2 hours, 1 minute and 1 second. The hour form drops the
    // whole day and shows 02, so it suits spans under a day; the day form below keeps it.
    EXPECT_EQ(ShopGiftPackItem::HourCountdown((26 * 3600 + 61) * 1000.0), "02时01分01秒");
    EXPECT_EQ(ShopGiftPackItem::DayCountdown((26 * 3600 + 61) * 1000.0), "01天02时01分01秒");
}

TEST_F(GiftPack, GiftCodeRepliesGrantOrAreRefused) {
    GiftCodeManager& g = *GiftCodeManager::instance();
    int unlocked = 0;
    g.unlockButton = [&] { ++unlocked; };
    const int64_t diamonds = Diamonds();
    g.OnReply(R"({"error":null,"data":{"giftCode":"A","rewards":["1002:30"]}})");
    EXPECT_EQ(Diamonds(), diamonds + 30);
    // Each reply fails one step later than the one before: unreadable text, no data, no rewards,
    // and a reward that is a number where a string is expected. None may change the diamonds.
    for (const char* bad : {"not json", R"({"error":null})", R"({"error":null,"data":{"giftCode":"A"}})",
                            R"({"error":null,"data":{"rewards":[3]}})"}) {
        g.OnReply(bad);
        EXPECT_EQ(Diamonds(), diamonds + 30) << bad;
    }
    g.OnReply(R"({"error":{"mErrorCode":1,"mErrorMsg":"兑换码已使用"}})");
    g.OnReply("");
    g.OnFailed("timeout");
    // One call for each answer, good or bad: 1 grant, 4 malformed replies, 1 refusal, 1 empty
    // reply and 1 failed request make 8. An outcome that skipped the callback would leave the
    // button locked.
    EXPECT_EQ(unlocked, 8);
    // The code is one escaped value.
    const std::string body = GiftCodeManager::ExchangeBody("a&b=c");
    EXPECT_NE(body.find("&type=ExchangeGiftCode&openId="), std::string::npos) << body;
    // The & and = of the code become %26 and %3D, so what a player types cannot end the field or
    // add another to the request.
    EXPECT_NE(body.find("&code=a%26b%3Dc"), std::string::npos) << body;
}

TEST_F(GiftPack, SpecialOffersRunTheirTimeFromTheFirstCheck) {
    using S = ShopSpecialGiftManager;
    // A condition needs a numeric type before a colon; these lack the colon, the number, the type
    // and everything in turn.
    for (const char* bad : {"13", "x:3", ":3", ""}) EXPECT_FALSE(S::IsValid(bad)) << bad;
    SetNow(engine::DateTime(2026, 6, 1, 10, 0, 0));
    Level(2);
    // A check that fails on its condition must not start the offer's time, which begins with the
    // first check that succeeds.
    EXPECT_FALSE(S::TrySSP1001()) << "its condition wants store level 3";
    Level(4);
    EXPECT_TRUE(S::TrySSP1001());  // starts now, 7200 s
    // Started at 10:00:00, the 7200 seconds end at 12:00:00. The checks at 11:59:00 and 12:00:01
    // stand on either side of that, and the repeated check does not restart the time.
    SetNow(engine::DateTime(2026, 6, 1, 11, 59, 0));
    EXPECT_TRUE(S::TrySSP1001());
    SetNow(engine::DateTime(2026, 6, 1, 12, 0, 1));
    EXPECT_FALSE(S::TrySSP1001());
    // The next day's load clears it and the first check starts it again.
    SetNow(engine::DateTime(2026, 6, 2, 9, 0, 0));
    M().CheckNewGift();
    EXPECT_TRUE(S::TrySSP1001());
    // One of its packs sold out: off until that pack's daily reset, which the check itself does.
    P("growPack_1").buyCount = 0;
    // The reset is put at 9:30 while the clock stands at 9:00, so it is not yet due. A time
    // already passed would let the check refill the pack and the offer would be on.
    P("growPack_1").dailyFinshTime = Stamp(engine::DateTime(2026, 6, 2, 9, 30, 0));
    EXPECT_FALSE(S::TrySSP1001());

    // Above one hour the text is hours and minutes and the odd second is dropped: 3661 seconds
    // read as 01 and 01.
    EXPECT_EQ(SpecialCountdown((3600 + 61) * 1000.0), "01时01分");
    EXPECT_EQ(SpecialCountdown(3599 * 1000.0), "59:59") << "one hour or less: minutes and seconds";
    EXPECT_EQ(SpecialCountdown(59 * 1000.0), "00:59");

    EXPECT_TRUE(S::TrySGC1001());
    EmployeeManager::instance()->UnlockSkin("YG101_C2");
    EXPECT_FALSE(S::TrySGC1001()) << "its clothes are owned";
}

// Asking for the pack is enough to renew it. The finish time of 11:00 has passed at noon, so the
// lookup refills the count to 3 and moves the finish to the next midnight, 2 June.
TEST_F(GiftPack, TheGardenShopFindsItsPropPackAndRenewsItWhenDue) {
    SetNow(engine::DateTime(2026, 6, 1, 12, 0, 0));
    P("gardenPack_1").buyCount = 0;
    P("gardenPack_1").dailyFinshTime = Stamp(engine::DateTime(2026, 6, 1, 11, 0, 0));
    std::optional<GardenPropPack> pack = GardenShopUI::propPack();
    ASSERT_TRUE(pack.has_value());
    EXPECT_EQ(pack->reward, "CL1001:30");
    EXPECT_EQ(pack->buyCount, 3) << "renewed: its daily finish had passed";
    EXPECT_TRUE(pack->isValid);
    EXPECT_EQ(P("gardenPack_1").dailyFinshTime.Get(), Stamp(engine::DateTime(2026, 6, 2)));
    SetNow(engine::DateTime(2028, 1, 1));
    EXPECT_FALSE(GardenShopUI::propPack().has_value()) << "outside its window";
}

TEST_F(GiftPack, AdFreeOffersAndBasketsKeepTheirLimits) {
    SubscriptionManager& sub = Shop().subscription;
    const std::string limit = Configs::TranslateLanguage("LimitBuyTimes");
    struct Case {
        const char* id;
        double daysLeft;
        bool refused;
    } cases[] = {{"ad101", 7.5, false}, {"ad101", 8.5, true}, {"ad102", 60.5, false}, {"ad102", 61.5, true}};
    // The time left is set half a day to either side of a whole number of days, which keeps the
    // cases clear of the exact limit. An empty answer allows the purchase, a text is shown as the
    // reason, and "-" refuses silently.
    for (const Case& c : cases) {
        sub.Get(c.id).time = Stamp(engine::DateTime(2026, 6, 1, 12, 0, 0)) + c.daysLeft * 86'400'000.0;
        EXPECT_EQ(ShopWealthOffers::AdFreeRefusal(c.id), c.refused ? limit : "") << c.id << " " << c.daysLeft;
    }
    EXPECT_EQ(ShopWealthOffers::AdFreeRefusal("ad103"), "");
    sub.AddDayTime("ad103", -1);
    EXPECT_EQ(ShopWealthOffers::AdFreeRefusal("ad103"), "-") << "already in force: nothing happens";

    EXPECT_EQ(ShopWealthOffers::BasketRefusal(false), "");
    Shop().basketfulTime = Stamp(engine::DateTime(2026, 6, 1, 12, 0, 0)) + 61.5 * 86'400'000.0;
    EXPECT_EQ(ShopWealthOffers::BasketRefusal(false), ShopWealthOffers::kTooMany);
    // The large basket is not held to the limit on the normal basket's time, so it can still be
    // bought; once unlocked it is refused silently.
    EXPECT_EQ(ShopWealthOffers::BasketRefusal(true), "");
    Shop().isHighBasketfulUnlock = true;
    EXPECT_EQ(ShopWealthOffers::BasketRefusal(true), "-");
    Level(4);
    EXPECT_FALSE(M().CheckBasketIsOpen());
    Level(5);
    EXPECT_TRUE(M().CheckBasketIsOpen());
}

}  // namespace
}  // namespace shop_test
