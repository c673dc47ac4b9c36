// The shop screen: which tabs a shop shows, the prop page's paid refresh and its cost ladder, a prop
// bought with gold and its stamp, the wealth tab's tap limits and free diamonds, the gold tiles, and
// the grow fund's rows and claims.
#include "game/shop/ui/shop_ui.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/events.h"

#include "game/events/event_manager.h"

#include "game/decoration/decoration_manager.h"

#include "game/consts/const.h"
#include "game/events/red_dot_manager.h"
#include "game/shop/pay_manager.h"
#include "game/shop/shop_manager.h"
#include "game/shop/shop_prop_item.h"
#include "game/shop/ui/shop_gift_pages.h"
#include "game/tools/utils.h"
#include "game/ui/approach/approach_hooks.h"
#include "game/ui/dialogs/dialogs.h"
#include "game/ui/main_ui_hooks.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_type.h"
#include "tests/game/liveops/liveops_screen_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Opens the shop in a scene of its own for every test below. Tests write straight into the shop
// record and the player data, open the screen with Open, press its buttons, then compare labels,
// purse and record. Record and screen are separate: a test sets the record before opening, or
// refreshes the part under test itself.
class ShopScreenTest : public LiveopsScreenTest {
protected:
    void SetUp() override {
        // The base set-up goes first, as the registrations below add the shop's own screens and
        // tiles to what it prepares.
        LiveopsScreenTest::SetUp();
        ShopPropItem::RegisterTemplate();
        ShopUI::RegisterTemplate();
        GrowFundConfirmUI::RegisterTemplate();
        RegisterDialogTemplates();
        // The result is dropped; the call is made for its effect, ahead of any test that presses a
        // purchase button.
        PayManager::Instance();
    }
    void TearDown() override {
        // The hook is static and outlives a test, so the activity id set by the tabs test has to
        // be cleared here or it would reach the next test.
        Const::activityIdSource = nullptr;
        LiveopsScreenTest::TearDown();
    }
    static ShopData& Shop() { return ShopManager::instance()->shopData(); }
    static double Stamp(const engine::DateTime& wall) { return Utils::ConverDateTimeToTimeStamp(wall); }
    // Shows the shop, lets pick choose a tab on it, and runs ten frames. The callback writes to a
    // local by reference, so it has to run before Open returns; if it does not run, the result is
    // null, which is why callers assert on it first.
    ShopUI* Open(void (*pick)(UIBase*) = nullptr) {
        ShopUI* shown = nullptr;
        UIManager::Show<ShopUI>(eUIType::ShopUI, [&](ShopUI* ui) {
            shown = ui;
            if (pick) pick(ui);
        });
        Frames(10);
        return shown;
    }
    static std::string Text(const engine::Ref<TextExt>& t) { return t ? t->text() : std::string("<none>"); }
};

// One table row per reason for an optional tab to show or hide. All rows share one player, so each
// pass sets every input again, and nothing is left over from the row before.
TEST_F(ShopScreenTest, TheOptionalTabsFollowTheActivityWindowTheGrowthPacksAndTheFund) {
    struct Case {
        const char* what;
        const char* activity;
        engine::DateTime now;
        int level;
        bool fundFinished;
        bool growthPackLeft;
        // The expected state of the three optional tabs; the fields above are the inputs.
        bool limit, grown, fund;
    };
    // The end of the window belongs to it: at 23:59:59 on 30 April the tab still shows, and one
    // second later, at midnight, it is gone.
    const engine::DateTime inWindow(2026, 4, 1, 12, 0, 0), atEnd(2026, 4, 30, 23, 59, 59), after(2026, 5, 1, 0, 0, 0);
    const Case cases[] = {
        {"no activity", "", inWindow, 2, false, false, false, false, false},
        {"inside the activity", "101", inWindow, 2, false, false, true, false, false},
        {"at its very end", "101", atEnd, 2, false, false, true, false, false},
        {"past its end", "101", after, 2, false, false, false, false, false},
        {"an unknown activity", "999", inWindow, 2, false, false, false, false, false},
        {"fund open at level 4", "", inWindow, 4, false, false, false, false, true},
        {"fund finished", "", inWindow, 4, true, false, false, false, false},
        {"a growth pack shown with purchases left", "", inWindow, 2, false, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimulationTimer::ServerDate = c.now;
        // The start moment is taken again together with the date, so that the clock runs on from
        // the new date. The row at the very end has less than a second to spare.
        SimulationTimer::startTime = SimulationTimer::EngineNow();
        const std::string activity = c.activity;
        // The id is captured by value because the hook stays installed after this pass, when the
        // local string is gone.
        Const::activityIdSource = [activity] { return activity; };
        PlayerData::data().sensitiveData->sceneLevel = c.level;
        Shop().growFundFinished = c.fundFinished;
        for (ShopGiftPackData& p : Shop().shopGiftPackDatas) {
            // Growth packs are the rows of type 1. A pack without a config row counts as no growth
            // pack.
            const bool growth = p.cfg() && p.cfg()->type == 1;
            p.isShow = growth && c.growthPackLeft;
            // Clearing isShow alone would not hide the tab: opening the shop can bring a level 2
            // pack back, as the next test shows. With no purchases left it stays hidden.
            p.buyCount = growth && c.growthPackLeft ? 1 : 0;
        }
        ShopUI* shop = Open();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->TabShown(eShopPageType::Limit), c.limit);
        EXPECT_EQ(shop->TabShown(eShopPageType::Grown), c.grown);
        EXPECT_EQ(shop->TabShown(eShopPageType::GrowFund), c.fund);
        // These three tabs depend on none of the inputs, so they are expected in every row.
        for (eShopPageType always : {eShopPageType::Prop, eShopPageType::Wealth, eShopPageType::Daily})
            EXPECT_TRUE(shop->TabShown(always));
        shop->Close();
        // Gives the closing screen time to go before the next pass opens another.
        Frames(40);
    }
}

// The growth packs' visibility may be out of date when the shop opens (the store rose since it was
// last worked out): the Grown tab and its page agree, the tab never opening on an empty page.
TEST_F(ShopScreenTest, TheGrowthTabOpensOnTheGrowthPacksItIsShownFor) {
    PlayerData::data().sensitiveData->sceneLevel = 2;  // the opening pack's level
    // Makes the flags stale on purpose. The purchase counts are left as they are, so the pack of
    // this level still has something to sell and the tab has to appear once visibility is worked
    // out again.
    for (ShopGiftPackData& p : Shop().shopGiftPackDatas) p.isShow = false;
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->TabShown(eShopPageType::Grown));
    shop->OnGrownGiftPackClicked();
    Frames(2);
    std::vector<std::string> tiles;
    // Collects pack ids in tree order and turns back at an inactive object, so a hidden tile, or
    // one under a hidden parent, is not counted. It is a std::function because a lambda held in
    // auto cannot name itself to recurse.
    std::function<void(engine::Transform*)> walk = [&](engine::Transform* t) {
        if (!t->gameObject()->activeSelf()) return;
        if (auto* item = t->gameObject()->GetComponent<ShopGiftPackItem>()) tiles.push_back(item->packId);
        for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i));
    };
    walk(shop->pages[2]->transform());
    // Compares the whole list, so a missing tile and an extra one both fail.
    EXPECT_EQ(tiles, std::vector<std::string>{"clgPropPack_1"});
}

// A sold-out daily pack left open on the daily page refills as the day turns, on the game's clock.
TEST_F(ShopScreenTest, ADailyPackOnScreenRefillsAtMidnight) {
    SimulationTimer::ServerDate = engine::DateTime(2026, 7, 1, 23, 59, 58);
    SimulationTimer::startTime = SimulationTimer::EngineNow();
    // A reference into the live record, so the values read after midnight are those the refill
    // wrote.
    ShopGiftPackData& pack = *ShopManager::instance()->GetGiftPack("dailyPack_1");
    // buyCount holds the purchases left, not those made: 0 is sold out and reads (0/3), a full
    // pack reads (3/3).
    pack.buyCount = 0;
    // The moment the pack refills, here two seconds after the clock's start.
    pack.dailyFinshTime = Stamp(engine::DateTime(2026, 7, 2));
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    shop->OnDailyPackClicked();
    Frames(2);
    ShopGiftPackItem* tile = nullptr;
    // Unlike the walk in the test above, this one enters inactive objects too, and it keeps the
    // last match.
    std::function<void(engine::Transform*)> walk = [&](engine::Transform* t) {
        if (auto* item = t->gameObject()->GetComponent<ShopGiftPackItem>(); item && item->packId == "dailyPack_1") tile = item;
        for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i));
    };
    walk(shop->pages[3]->transform());
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(Text(tile->Txt_GiftPackName), "每日特惠(0/3)");
    // Two seconds less the few frames run so far is shown as one: the fraction of a second is
    // dropped.
    EXPECT_EQ(Text(tile->Txt_GiftPackDesc), "距离刷新：00时00分01秒");
    Frames(60 * 3);  // past midnight
    EXPECT_EQ(pack.buyCount.Get(), 3);
    // The refill also moves the next one a day on, from midnight of 2 July to midnight of 3 July.
    // Without that the pack would be due again at once.
    EXPECT_EQ(pack.dailyFinshTime.Get(), Stamp(engine::DateTime(2026, 7, 3)));
    EXPECT_EQ(Text(tile->Txt_GiftPackName), "每日特惠(3/3)");
    // Only the hour is compared, as minutes and seconds depend on the frames run. size() counts
    // bytes, which suits substr: each Chinese character takes several in UTF-8.
    EXPECT_EQ(Text(tile->Txt_GiftPackDesc).substr(0, std::string("距离刷新：23时").size()), "距离刷新：23时");
}

TEST_F(ShopScreenTest, TheOpenersPickTheirTabAndOnlyThatPageShows) {
    // The hook is run on the shop as it is shown, the way a caller elsewhere in the game sends the
    // player to one tab.
    ShopUI* shop = Open([](UIBase* ui) { ApproachHooks::shopWealthGold(ui); });
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->current, eShopPageType::Wealth);
    // Pages, titles, marks and tab buttons share one index: 1 is Wealth, 5 is the grow fund.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(Shown(shop->pages[i]), i == 1) << i;
        EXPECT_EQ(Shown(shop->titles[i]), i == 1) << i;
    }
    Frames(10);  // past the marks' 0.1 s
    EXPECT_NEAR(shop->selectedMarks[1]->transform()->position().x, shop->tabButtons[1]->transform()->position().x, 0.01f);
    // The same kind of hook on a shop already open switches the tab, and the page shown before has
    // to go.
    MainUIHooks::shopGrowFundTab(shop);
    EXPECT_EQ(shop->current, eShopPageType::GrowFund);
    EXPECT_TRUE(Shown(shop->pages[5]));
    EXPECT_FALSE(Shown(shop->pages[1]));
}

TEST_F(ShopScreenTest, APaidRefreshChargesTheCostOnDisplayUpTheLadderUntilTheDaysRefreshesAreUsed) {
    // Enough for the whole ladder: 0 + 10 + 20 + 40 + 40 = 110, so the purse does not limit any of
    // the five refreshes.
    Give("1002", 1000);
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    ShopPropPanel& page = *shop->propPanel;
    // Five refreshes a day priced 0, 10, 20, 40 and the last price again.
    const int ladder[] = {0, 10, 20, 40, 40};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Read before the press, so the test ties the price on display to the amount then taken.
        EXPECT_EQ(Text(page.Txt_PropRefreshConsume), std::to_string(ladder[i]));
        EXPECT_EQ(Text(page.Txt_PropRefreshCount), "剩余：" + std::to_string(5 - i) + "次");
        const int64_t before = Held("1002");
        const double oldTime = Shop().propRefreshTime.Get();
        Frames(2);
        Press(page.Btn_PropRefresh);
        EXPECT_EQ(Held("1002"), before - ladder[i]);
        // The stamp may stay equal but must not go back.
        EXPECT_GE(Shop().propRefreshTime.Get(), oldTime);
    }
    EXPECT_EQ(Shop().propRefreshCount.Get(), 0);
    // Empties the toasts gathered so far, so that the next comparison sees those of one press
    // alone.
    TakeToasts();
    const int64_t before = Held("1002");
    Press(page.Btn_PropRefresh);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{ShopPropPanel::kNoRefreshes});
    EXPECT_EQ(Held("1002"), before);
    // Too few diamonds is told first, even with no refresh left.
    Give("1002", -Held("1002"));
    Press(page.Btn_PropRefresh);
    // Only the first toast is checked, as the order of the two refusals is the point here.
    auto toasts = TakeToasts();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.front(), ShopPropPanel::kNoDiamonds);
}

TEST_F(ShopScreenTest, AGoldPropCostsItsPriceTimesTheCashBonusStampsTheCardAndSellsOnce) {
    // Store level 2: cash bonus 1.5. Offer 501 sells 10 of item 1003 for 200 gold.
    Shop().shopPropDatas = {{"501", false}, {"502", false}};
    // One stamp short of a full card, so a single purchase has to light the fifth mark.
    Shop().stampCount = 4;
    // Stamps are in milliseconds, so this is one hour ahead. Starting a new stamp day sets the
    // count to 0, which must not happen during this test.
    Shop().stampRefreshTime = Stamp(SimulationTimer::ServerDate) + 3600 * 1000;  // the stamp day runs on
    // One gold short of the price: 200 x 1.5 = 300.
    Give("1001", 299);
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    ShopPropItem* tile = shop->propPanel->Trans_PropItem->transform()->GetChild(0)->gameObject()->GetComponent<ShopPropItem>();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->consume, 300);
    TakeToasts();
    Press(tile->Btn_Buy);
    EXPECT_EQ(TakeToasts().front(), ShopPropItem::kNoGold);
    EXPECT_EQ(Held("1001"), 299);
    EXPECT_FALSE(Shop().shopPropDatas[0].isSellOut);
    // The refusal may leave a pop-up open. It is closed so that it cannot stand in the way of the
    // next press.
    if (UIBase* pop = UIManager::GetShowInstance("PopUpUI")) pop->Close();
    Frames(40);

    // Brings the purse to exactly 300, so the purchase has to succeed at equality and leave 0.
    Give("1001", 1);
    const int64_t items = Held("1003");
    Press(tile->Btn_Buy);
    CloseReward();
    EXPECT_EQ(Held("1001"), 0);
    EXPECT_EQ(Held("1003"), items + 10);
    EXPECT_TRUE(Shop().shopPropDatas[0].isSellOut);
    EXPECT_TRUE(Shown(tile->Img_SellOut));
    EXPECT_EQ(Shop().stampCount.Get(), 5);
    engine::Transform* marks = shop->propPanel->Trans_StampItem->transform();
    // A mark's first child is its lit part; with five stamps all five are on.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(marks->GetChild(i)->GetChild(0)->gameObject()->activeSelf()) << i;
    // Sold out: a second tap takes nothing, whatever the purse.
    Give("1001", 1000);
    Press(tile->Btn_Buy);
    EXPECT_EQ(Held("1001"), 1000);
    EXPECT_EQ(Held("1003"), items + 10);
}

TEST_F(ShopScreenTest, TheStampRewardWantsFiveStampsAndIsTakenOncePerStampDay) {
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    ShopPropPanel& page = *shop->propPanel;
    // Set after the page was opened: the press has to go by the record, not by what was drawn.
    Shop().stampCount = 4;
    TakeToasts();
    Press(page.Btn_StampReward);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{ShopPropPanel::kStampsMissing});
    EXPECT_FALSE(Shop().isReceive);
    Shop().stampCount = 5;
    Press(page.Btn_StampReward);
    EXPECT_TRUE(Shop().isReceive);
    EXPECT_NE(UIManager::GetShowInstance(RewardUI::kName), nullptr) << "a reward was granted";
    CloseReward();
    // The count is not touched between the presses, so isReceive is what the second refusal is
    // about.
    Press(page.Btn_StampReward);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{ShopPropPanel::kStampTaken});
}

TEST_F(ShopScreenTest, TheMonthlyCardIsSoldUntilItsDaysWouldPassNinety) {
    const engine::DateTime now = SimulationTimer::ServerDate;
    struct Case {
        double daysLeft;
        bool sold;
    };
    // The limit lies between 60.5 and 61.5 days left. Half days keep both cases away from a
    // whole-day mark, so the frames that pass while the screen opens cannot move one across it.
    for (const Case c : {Case{0, true}, Case{60.5, true}, Case{61.5, false}}) {
        SCOPED_TRACE(c.daysLeft);
        // 0 stands for no card at all, not for one ending now. Other cases turn days into
        // milliseconds from now.
        Shop().monthlyCardTime = c.daysLeft == 0 ? 0 : Stamp(now) + c.daysLeft * 24 * 3600 * 1000;
        ShopUI* shop = Open([](UIBase* ui) { ApproachHooks::shopWealthDiamond(ui); });
        ASSERT_NE(shop, nullptr);
        TakeToasts();
        Press(shop->wealthPanel->Btn_BuyMonthlyCard);
        // Sold: the purchase goes on and, with no sign-in, asks for one.
        EXPECT_EQ(UIManager::IsActive(ConfirmUI::kName), c.sold);
        // A sale says nothing and a refusal says one thing, so the exact lists also catch a stray
        // toast.
        EXPECT_EQ(TakeToasts(), c.sold ? std::vector<std::string>{} : std::vector<std::string>{ShopWealthPanel::kTooMany});
        UIManager::Close(ConfirmUI::kName);
        shop->Close();
        Frames(40);
    }
}

TEST_F(ShopScreenTest, FreeDiamondsComeForAVideoUntilTheDaysCountIsUsed) {
    ShopManager::instance()->Subscription().AddDayTime("ad103", -1);  // videos end at once
    // A single video left, so one press reaches the end of the count and the next meets the
    // refusal.
    Shop().freeDiamondCount = 1;
    ShopUI* shop = Open([](UIBase* ui) { ApproachHooks::shopWealthDiamond(ui); });
    ASSERT_NE(shop, nullptr);
    ShopWealthPanel& page = *shop->wealthPanel;
    EXPECT_EQ(Text(page.Txt_FreeDiamond), "X10");
    EXPECT_EQ(Text(page.Txt_ADCount), "免费(1)");
    const int64_t before = Held("1002");
    Press(page.Btn_FreeDiamond);
    CloseReward();
    // The video pays the 10 shown on the label, and the count in the record and on the label falls
    // with it.
    EXPECT_EQ(Held("1002"), before + 10);
    EXPECT_EQ(Shop().freeDiamondCount.Get(), 0);
    EXPECT_EQ(Text(page.Txt_ADCount), "免费(0)");
    TakeToasts();
    Press(page.Btn_FreeDiamond);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{ShopWealthPanel::kNoFreeDiamonds});
    EXPECT_EQ(Held("1002"), before + 10);
}

TEST_F(ShopScreenTest, GoldTilesSellForDiamondsByTheCashBonusAndTheFirstIsFreeWhileVideosAreLeft) {
    ShopManager::instance()->Subscription().AddDayTime("ad103", -1);
    Shop().freeMoneyCount = 1;
    // One short of the second tile's 55 diamonds, yet enough for the first tile's 20.
    Give("1002", 54);
    ShopUI* shop = Open([](UIBase* ui) { ApproachHooks::shopWealthGold(ui); });
    ASSERT_NE(shop, nullptr);
    engine::Transform* tiles = shop->wealthPanel->Trans_MoneyItem->transform();
    ShopMoneyItem* first = tiles->GetChild(0)->gameObject()->GetComponent<ShopMoneyItem>();
    ShopMoneyItem* second = tiles->GetChild(1)->gameObject()->GetComponent<ShopMoneyItem>();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(Shown(first->Btn_Free));
    EXPECT_FALSE(Shown(first->Btn_Buy));
    EXPECT_EQ(first->moneyCount, 750) << "G021 500 x 1.5";
    EXPECT_EQ(second->moneyCount, 2250) << "1500 x 1.5";
    TakeToasts();
    Press(second->Btn_Buy);  // 55 diamonds
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{ShopPropPanel::kNoDiamonds});
    // The refused purchase gave no gold, and the sums below start from this 0.
    EXPECT_EQ(Held("1001"), 0);

    Press(first->Btn_Free);
    CloseReward();
    EXPECT_EQ(Held("1001"), 750);
    EXPECT_EQ(Shop().freeMoneyCount.Get(), 0);
    // No video left: the first tile is sold for its diamonds like the others.
    EXPECT_FALSE(Shown(first->Btn_Free));
    EXPECT_TRUE(Shown(first->Btn_Buy));
    Press(first->Btn_Buy);  // 20 diamonds, 500 x 1.5 gold
    CloseReward();
    // 54 - 20 = 34: the free video cost no diamonds.
    EXPECT_EQ(Held("1002"), 34);
    // 750 from the video and 500 x 1.5 = 750 from the purchase.
    EXPECT_EQ(Held("1001"), 1500);
}

TEST_F(ShopScreenTest, GrowFundRowsShowTheirStateAndClaimWhatTheFundAllows) {
    struct Case {
        const char* what;
        int level;  // the store's; the row is milestone 3
        // The free reward taken, the paid one taken, and the fund bought.
        bool normal, high, bought;
        // What the row has to show: claim, continue to the purchase, the unmet condition, all
        // taken, and the mask on the progress bar. The first four exclude one another in each
        // case.
        bool receive, keepOn, condition, allReceived, barMask;
    };
    const Case cases[] = {
        {"ahead", 2, false, false, false, false, false, true, false, false},
        {"reached, free untaken", 3, false, false, false, true, false, false, false, false},
        {"past it, free untaken", 4, false, false, false, true, false, false, false, true},
        {"free taken, not bought", 3, true, false, false, false, true, false, false, false},
        {"bought, high untaken", 3, true, false, true, true, false, false, false, false},
        {"all taken", 3, true, true, true, false, false, false, true, false},
    };
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    shop->OnGrowFundClicked();
    Frames(2);
    GrowFundItem* row = nullptr;
    engine::Transform* content = shop->growFundPanel->Trans_Content->transform();
    // The search ends at the first row with id 3, since the loop also stops once row is set.
    for (int i = 0; i < content->childCount() && !row; ++i)
        if (auto* r = content->GetChild(i)->gameObject()->GetComponent<GrowFundItem>(); r && r->id == "3") row = r;
    ASSERT_NE(row, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerData::data().sensitiveData->sceneLevel = c.level;
        GrowFundItemData data{"3", c.normal, c.high};
        Shop().growFundUnlock = c.bought;
        // The row works out its buttons here from the store level and the fund's purchase as well
        // as from data, so both are set before the call.
        row->SetData(data);
        EXPECT_EQ(Shown(row->Btn_Receive), c.receive);
        EXPECT_EQ(Shown(row->Btn_KeepOnReceive), c.keepOn);
        EXPECT_EQ(Shown(row->Btn_Condition), c.condition);
        EXPECT_EQ(Shown(row->Txt_AllReceive), c.allReceived);
        // The mask comes on when the store has gone past the milestone: level 4 against 3, but not
        // at level 3 itself.
        EXPECT_EQ(Shown(row->Img_BarMask), c.barMask);
    }
}

TEST_F(ShopScreenTest, ABoughtFundGivesBothRewardsInOneTapAndTheLastClaimFinishesIt) {
    PlayerData::data().sensitiveData->sceneLevel = 3;
    Shop().growFundUnlock = true;
    // The comparison is worked out first and then stored in both flags: rows 2 and 3 are open, all
    // others fully claimed. Two claims are therefore enough to finish the fund.
    for (GrowFundItemData& r : Shop().growFundItemDatas) r.normalReceive = r.highReceive = r.id != "2" && r.id != "3";
    EXPECT_TRUE(MainUIHooks::growFundReceivable());
    ShopUI* shop = Open([](UIBase* ui) { MainUIHooks::shopGrowFundTab(ui); });
    ASSERT_NE(shop, nullptr);
    engine::Transform* content = shop->growFundPanel->Trans_Content->transform();
    // Looks the row up again for each press, so no row pointer is kept across a claim. It gives
    // null when the id is not on the page.
    auto rowOf = [&](const std::string& id) -> GrowFundItem* {
        for (int i = 0; i < content->childCount(); ++i)
            if (auto* r = content->GetChild(i)->gameObject()->GetComponent<GrowFundItem>(); r && r->id == id) return r;
        return nullptr;
    };
    const int64_t before = Held("1002");
    Press(rowOf("2")->Btn_Receive);
    CloseReward();
    // Both rewards of row 2 in one tap: 20 free and 120 for the bought fund.
    EXPECT_EQ(Held("1002"), before + 20 + 120);
    // Row 3 is still open, so the fund must not count as finished yet.
    EXPECT_FALSE(Shop().growFundFinished.Get());
    Press(rowOf("3")->Btn_Receive);
    CloseReward();
    // Row 3 adds 30 + 180 = 210 to the 140 from before, 350 in all.
    EXPECT_EQ(Held("1002"), before + 140 + 30 + 180);
    EXPECT_TRUE(Shop().growFundFinished.Get());
    EXPECT_FALSE(MainUIHooks::growFundReceivable());
    EXPECT_TRUE(MainUIHooks::growFundFinished());
    // A claimed row takes nothing more.
    Press(rowOf("3")->Btn_Receive);
    EXPECT_EQ(Held("1002"), before + 350);
}

}  // namespace
}  // namespace Tolmek_HotFix::testing

namespace Tolmek_HotFix::testing {
namespace {

TEST_F(ShopScreenTest, ContinuingAFundRowConfirmsThePriceAndThenBuysTheFund) {
    // Level 2 reaches the first milestone. With its free reward taken and the fund not bought, the
    // row offers to continue, as in the table of row states above.
    PlayerData::data().sensitiveData->sceneLevel = 2;
    Shop().growFundItemDatas.front().normalReceive = true;
    ShopUI* shop = Open([](UIBase* ui) { MainUIHooks::shopGrowFundTab(ui); });
    ASSERT_NE(shop, nullptr);
    GrowFundItem* row = shop->growFundPanel->Trans_Content->transform()->GetChild(0)->gameObject()->GetComponent<GrowFundItem>();
    ASSERT_TRUE(row && row->id == "2");
    ASSERT_TRUE(Shown(row->Btn_KeepOnReceive));
    Press(row->Btn_KeepOnReceive);
    Frames(10);
    auto* confirm = UIManager::GetShowInstance<GrowFundConfirmUI>(eUIType::GrowFundConfirmUI);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(Text(confirm->Txt_Price), Configs::instance().GrowFund().Find("2")->GetPrice()) << "the fund's price";
    Press(confirm->Btn_Buy);
    // Gives the confirmation time to close, since the checks below expect it gone and the sign-in
    // question in its place.
    Frames(40);
    // The fund's purchase goes on: with no sign-in it asks for one. Nothing is granted before it is paid.
    EXPECT_TRUE(UIManager::IsActive(ConfirmUI::kName));
    EXPECT_FALSE(UIManager::IsActive(eUIType::GrowFundConfirmUI));
    EXPECT_FALSE(Shop().growFundUnlock.Get());
}

TEST_F(ShopScreenTest, TheWealthAndFundRedDotsFollowTheFreeVideosAndTheFundWhileTheShopIsOpen) {
    // With the diamond videos used up, one gold video alone has to light the dot.
    Shop().freeDiamondCount = 0;
    Shop().freeMoneyCount = 1;
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    RedDotTreeNode* wealth = RedDotManager::instance()->Find(eRedDotDefine::Shop_Wealth);
    RedDotTreeNode* fund = RedDotManager::instance()->Find(eRedDotDefine::Shop_GrowFund);
    ASSERT_NE(wealth, nullptr);
    ASSERT_NE(fund, nullptr);
    EXPECT_TRUE(wealth->redDotActive) << "a free gold video is left";
    // Compared with the manager's own answer, as this test does not set the fund's state itself.
    EXPECT_EQ(fund->redDotActive, ShopManager::instance()->CheckGrowFundIsReceive());
    Shop().freeMoneyCount = 0;
    // The record was changed directly, so the dot has to be told to work out its state again.
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Shop_Wealth);
    EXPECT_FALSE(wealth->redDotActive);
    shop->Close();
    Frames(40);
    // The node is gone once the shop has closed, so the two pointers taken above must not be used
    // from here on.
    EXPECT_EQ(RedDotManager::instance()->Find(eRedDotDefine::Shop_Wealth), nullptr) << "removed with the screen";
}

// The shared tile set up as a decoration-exchange tile (a DecMergeShop row): priced in model coins,
// the decoration is granted and owned, the shops are told, and an owned decoration is not sold twice.
TEST_F(ShopScreenTest, TheTileSetUpForTheDecorationExchangeSellsItsDecorationOnceForModelCoins) {
    ShopUI* shop = Open();
    ASSERT_NE(shop, nullptr);
    // The tile already shows a prop offer; SetDecorationData below has to turn this same object
    // into a decoration tile.
    ShopPropItem* tile = shop->propPanel->Trans_PropItem->transform()->GetChild(0)->gameObject()->GetComponent<ShopPropItem>();
    ASSERT_NE(tile, nullptr);
    const Configs::DecMergeShopItem* row = Configs::instance().DecMergeShop().Find("101");
    ASSERT_NE(row, nullptr);
    DecorationItemData* decoration = DecorationManager::GetDecorationItemData(row->itemID);
    ASSERT_NE(decoration, nullptr);
    // The sale below proves something only if the decoration is not owned yet.
    ASSERT_FALSE(decoration->isUnlock);
    tile->SetDecorationData("101");
    EXPECT_TRUE(tile->isDecoration);
    EXPECT_EQ(tile->resType, 3);
    EXPECT_EQ(Text(tile->Txt_PropCount), "X1");
    EXPECT_EQ(tile->consume, row->price);
    EXPECT_EQ(Text(tile->Txt_ConsumeCount), std::to_string(row->price));
    EXPECT_FALSE(tile->Img_SellOut->activeSelf());
    int refreshes = 0;
    // Counts the announcements: the refused purchase must send none and the sale exactly one.
    EventManager::AddListener<EventRefreshShopProp>(
        EventManager::Listener<EventRefreshShopProp>([&refreshes](EventRefreshShopProp&) { ++refreshes; }));
    // One coin short of the price.
    Give(ShopPropItem::kModelCoin, row->price - 1);
    TakeToasts();
    tile->OnBuyButtonClicked();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{ShopPropItem::kNoModelCoin});
    EXPECT_FALSE(decoration->isUnlock);
    Give(ShopPropItem::kModelCoin, 6);
    tile->OnBuyButtonClicked();
    Frames(2);
    // price - 1 + 6 leaves 5 once the price is paid.
    EXPECT_EQ(Held(ShopPropItem::kModelCoin), 5);
    EXPECT_TRUE(decoration->isUnlock);
    EXPECT_TRUE(tile->Img_SellOut->activeSelf());
    EXPECT_EQ(refreshes, 1);
    // Owned now: a second tap spends nothing, and a new set-up shows it sold out.
    Give(ShopPropItem::kModelCoin, row->price);
    tile->OnBuyButtonClicked();
    // The purse held enough for a second purchase, so it is ownership that stops the sale, not a
    // lack of coins.
    EXPECT_EQ(Held(ShopPropItem::kModelCoin), 5 + row->price);
    EXPECT_EQ(refreshes, 1);
    // Setting the tile up again has to find it sold out from the decoration's ownership.
    tile->SetDecorationData("101");
    EXPECT_TRUE(tile->Img_SellOut->activeSelf());
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
