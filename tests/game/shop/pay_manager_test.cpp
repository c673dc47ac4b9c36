// The grants of paid products: which row a product finds by kind, window, first payment and the
// first-purchase double, what each kind grants, when nothing is granted (and the order is kept), and
// that a grant is stored in one commit before anything is told of it.
#include "game/shop/pay_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/analytics/analytics.h"
#include "game/floor2/basket_manager.h"
#include "game/staff/employee_manager.h"
#include "engine/services/preferences.h"
#include "framework/purchasing/iap_manager.h"
#include "game/data/sensitive_data.h"
#include "shop_test_support.h"

namespace shop_test {
namespace {

using NorraModules::IAPManager;
using NorraModules::Product;

// Feeds hand-made store products into the payment manager and checks the save, the items held and
// the analytics events that follow. A product enters by SupplementCallBack, by the store's restore
// callback or by PaySuccess, and the first two answer whether anything was granted while the last
// throws when nothing was. Payment events come out after the grant, so a test runs the clock a
// little before it reads them. The clock decides which windows are open, so it has to be set
// before the product is handed over.
class PayTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        engine::Analytics::Init("pay-test", "");
    }
    // A store product as the purchase service hands it over.
    static Product Paid(const std::string& goodsId, const std::string& order = "KO1") {
        Product p;
        p.definition.id = goodsId;
        p.definition.storeSpecificId = goodsId;
        p.transactionID = order;
        // The price of 6 is the same for every goods id, whatever the shop table says. A test that
        // reads the amount paid sees this figure, not the table's.
        p.metadata = {"¥6", goodsId, goodsId, "CNY", 6};
        return p;
    }
    static bool FirstPay() { return PlayerData::data().sensitiveData->isFirstPay; }
    // Copies the properties of the matching events in the order they were sent, so an index picks
    // the nth report. The list is empty when there was none.
    std::vector<nlohmann::json> Reported(const std::string& name) {
        std::vector<nlohmann::json> out;
        for (const auto& e : engine::Analytics::Events())
            if (e.name == name) out.push_back(e.properties);
        return out;
    }
};

TEST_F(PayTest, EachKindGrantsByItsRowWindowFirstPaymentAndDouble) {
    const auto spring = engine::DateTime(2026, 6, 1, 12, 0, 0);  // inside the spring pack's window
    const auto later = engine::DateTime(2028, 1, 1, 12, 0, 0);   // past every window
    // One purchase on a fresh save. The expected diamonds are the gain and not the total: a 60
    // pack gives 120 while its double is open and 60 once it is closed. Both functions may be
    // null; before changes the save ahead of the purchase, check looks at what else it did.
    struct Case {
        const char* name;
        const char* goods;
        engine::DateTime now;
        std::function<void()> before;
        bool granted;
        int64_t diamonds;  // diamonds gained
        std::function<void()> check;
    } cases[] = {
        {"a diamond pack's first purchase is doubled", "diamond60", spring, nullptr, true, 120,
         [] { EXPECT_FALSE(ShopManager::instance()->GetShopDiamondStatus("dm1")); }},
        {"a pack whose double is closed gives its count", "diamond60", spring,
         [] { ShopManager::instance()->SetShopDiamondStatus("dm1"); }, true, 60, nullptr},
        {"a gift pack in its window gives its rewards", "gift_spring", spring, nullptr, true, 680, [] {
             for (const auto& p : ShopManager::instance()->shopData().shopGiftPackDatas)
                 if (p.id == "limitPack_1") {
                     // A gift pack's count holds the purchases left, so the one purchase takes it
                     // down to 0.
                     EXPECT_EQ(p.buyCount.Get(), 0);
                 }
         }},
        {"a gift pack outside its window grants nothing", "gift_spring", later, nullptr, false, 0, nullptr},
        {"a new monthly card: its diamonds and today's daily reward", "yueka101", spring, nullptr, true, 300 + 100,
         [spring] {
             // From 1 June 12:00 the card runs to 1 July 12:00. The gain of 400 is 300 for the
             // card and 100 for the first daily reward, which is why none is left to take today.
             EXPECT_EQ(ShopManager::instance()->shopData().monthlyCardTime.Get(), Stamp(spring.AddDays(30)));
             EXPECT_EQ(ShopManager::instance()->GetMonthlyDailyRewardTimes(), 0) << "today's is taken";
         }},
        {"ad-free for a month", "ad102", spring, nullptr, true, 0, [] {
             EXPECT_TRUE(ShopManager::instance()->Subscription().IsValid("ad102"));
             EXPECT_EQ(Count("20001"), 30);
         }},
        {"the grow fund unlocks", "growfund", spring, nullptr, true, 0,
         [] { EXPECT_TRUE(ShopManager::instance()->shopData().growFundUnlock.Get()); }},
        {"the high elf basket", "elfbasket102", spring, nullptr, true, 0, [] {
             EXPECT_TRUE(ShopManager::instance()->shopData().isHighBasketfulUnlock);
             // The second floor's basket takes stones from then on, with the large basket's room.
             EXPECT_TRUE(BasketManager::CanAutoCollect());
             EXPECT_EQ(BasketManager::instance()->GetMaxCapcity(), BasketManager::instance()->premiumCapacity);
         }},
        {"the normal elf basket for thirty days", "elfbasket101", spring, nullptr, true, 2, [spring] {
             EXPECT_EQ(ShopManager::instance()->shopData().basketfulTime.Get(), Stamp(spring.AddDays(30)));
             EXPECT_TRUE(BasketManager::CanAutoCollect());
             EXPECT_EQ(BasketManager::instance()->GetMaxCapcity(), BasketManager::instance()->normalCapacity);
         }},
        {"a pass after its season closed grants nothing", "gamepass1003", engine::DateTime(2027, 3, 9, 12, 0, 0), nullptr,
         false, 0, nullptr},
        {"a special gift without its offer record", "gift_sp1001", spring,
         [] { ShopManager::instance()->shopData().shopSpecialGiftPackDatas.clear(); }, false, 0, nullptr},
        {"a special gift with its record (made at load): its packs' rewards", "gift_sp1001", spring, nullptr, true, 300, [] {
             // A special offer stands at 1 after one purchase, while an ordinary pack falls to 0,
             // so buyCount cannot be read the same way on both records.
             EXPECT_EQ(ShopManager::instance()->shopData().shopSpecialGiftPackDatas[0].buyCount.Get(), 1);
             EXPECT_EQ(Count("5001"), 10);
         }},
        {"the clothes gift dresses the chef and gives its other rewards", "gift_clothes1001", spring, nullptr, true, 100, [] {
             EXPECT_TRUE(EmployeeManager::HasSkin("YG101_C2"));
             EXPECT_EQ(Count("1005"), 50);
         }},
        {"a goods id of no row", "no-such-goods", spring, nullptr, false, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set ahead of Fresh because the new save's records are made at the current time. With the
        // clock moved afterwards they would belong to the previous case's day.
        SetNow(c.now);
        Fresh();
        // The event list outlives a save, so it is emptied here; otherwise the payments of earlier
        // cases would be counted in the size check below.
        engine::Analytics::ResetForTests();
        engine::Analytics::Init("pay-test", "");
        // Runs after Fresh, which would wipe its changes, and before the diamonds are counted, so
        // that the difference belongs to the purchase alone.
        if (c.before) c.before();
        ASSERT_TRUE(FirstPay());
        int64_t before = Diamonds();
        Product p = Paid(c.goods);
        EXPECT_EQ(PayManager::SupplementCallBack(&p, true), c.granted);
        EXPECT_EQ(Diamonds() - before, c.diamonds);
        // The first-payment flag goes only with a grant.
        EXPECT_EQ(FirstPay(), !c.granted);
        // The report is sent a moment after the grant, so reading at once would find no event. The
        // wait matters for refused cases too, where it gives a wrong report time to appear.
        Run(0.1);
        auto payments = Reported("payment");
        ASSERT_EQ(payments.size(), c.granted ? 1u : 0u);
        if (c.granted) {
            EXPECT_EQ(payments[0]["order_id"], "KO1");
            EXPECT_EQ(payments[0]["is_reissue"], true);
            // The first-payment flag in the save is already cleared here, so the event has to
            // carry the value from before the grant.
            EXPECT_EQ(payments[0]["is_first"], true);
        }
        if (c.check) c.check();
    }
}

// The first card ends on 1 July. Bought again on 10 June, it is extended from that end to 31 July;
// counting from the day of purchase would give only 10 July and lose the 21 days left.
TEST_F(PayTest, ABoughtCardExtendsFromItsEndAndGivesNoSecondDailyReward) {
    Product card = Paid("yueka101");
    ASSERT_TRUE(PayManager::SupplementCallBack(&card));
    double end = Shop().monthlyCardTime;
    int64_t before = Diamonds();
    SetNow(engine::DateTime(2026, 6, 10, 12, 0, 0));
    ASSERT_TRUE(PayManager::SupplementCallBack(&card));
    EXPECT_EQ(Shop().monthlyCardTime.Get(), end + 30 * 86'400'000.0);
    // Only the card's own 300 come in. The first purchase also gave 100 as that day's reward, and
    // an extension does not repeat it.
    EXPECT_EQ(Diamonds() - before, 300);
    auto mooncard = Reported("mooncard_activate");
    ASSERT_EQ(mooncard.size(), 2u);
    // The 21 days left of the first card and the 30 new ones make 51. The event reports the time
    // remaining after the purchase, not the days bought.
    EXPECT_EQ(mooncard[1]["mooncard_days"], 51);  // 10 June to 31 July
}

// The store's restore path reaches the grant through the callback the payment manager sets.
TEST_F(PayTest, ARestoredOrderOutsideItsWindowIsNotDeliveredAndStaysForLater) {
    // Creating the manager is what installs the restore callback, so this call has to come before
    // the callback is used.
    PayManager::Instance();
    ASSERT_TRUE(IAPManager::Inst()->restoreCallback);
    Product p = Paid("gift_spring", "KO7");
    SetNow(engine::DateTime(2028, 1, 1, 12, 0, 0));
    EXPECT_FALSE(IAPManager::Inst()->restoreCallback(&p)) << "nothing granted: the store keeps the order";
    EXPECT_TRUE(FirstPay());
    // The same product with the same order is handed over again, this time inside the window. The
    // refused attempt must have left no mark that would stop it from being granted.
    SetNow(engine::DateTime(2026, 6, 1, 12, 0, 0));
    int64_t before = Diamonds();
    EXPECT_TRUE(IAPManager::Inst()->restoreCallback(&p));
    EXPECT_EQ(Diamonds() - before, 680);
}

// A live purchase that grants nothing now throws out of the purchase's finish, which the purchase
// service answers "pending": the store keeps the order. Only a granted purchase counts as paid.
TEST_F(PayTest, ALivePurchaseThatGrantsNothingKeepsItsOrderAndCountsNoPayment) {
    SetNow(engine::DateTime(2028, 1, 1, 12, 0, 0));
    Product late = Paid("gift_spring");
    // The exception is the signal that keeps the order open, so it has to leave PaySuccess and not
    // be swallowed inside. The total paid and the first-payment flag are checked after it because
    // neither may move before the grant is certain.
    EXPECT_THROW(PayManager::PaySuccess(&late), std::runtime_error);
    EXPECT_EQ(PlayerData::data().sensitiveData->totalPay, 0.0f);
    EXPECT_TRUE(FirstPay());
    Product pack = Paid("diamond300");
    PayManager::PaySuccess(&pack);
    // The amount comes from the product's own metadata, which says 6 for each product made here,
    // and not from the table, where this pack costs 30.
    EXPECT_EQ(PlayerData::data().sensitiveData->totalPay, 6.0f);
    Run(0.1);
    auto payments = Reported("payment");
    ASSERT_EQ(payments.size(), 1u);
    // Marks a live purchase. The grants made with true as the second argument of
    // SupplementCallBack report true here.
    EXPECT_EQ(payments[0]["is_reissue"], false);
}

// What a grant changed is on the device when the commit that takes the order's removal ends, not
// a debounce later; nothing is reported before that commit.
TEST_F(PayTest, AGrantIsInTheStoredSaveWithinTheDeliveryCommit) {
    Run(1.0);  // the new player's own saves are done
    auto& store = engine::PlayerPrefs::Store();
    // Counted after the run above, so the player's first saves are not mistaken for the grant's.
    int64_t commits = store.commits();
    Product p = Paid("diamond60");
    {
        // While the batch lives, writes to the store are held back, and they go out as one commit
        // when the block ends. The inner braces are therefore part of the test: the count must be
        // unchanged inside them and one higher just after.
        engine::PreferenceStore::Batch delivery(store);  // as the purchase service holds it
        ASSERT_TRUE(PayManager::SupplementCallBack(&p, false));
        EXPECT_EQ(store.commits(), commits) << "nothing committed on its own inside the delivery";
    }
    EXPECT_EQ(store.commits(), commits + 1);
    // Read without running the clock since the commit, so an event found here would have been sent
    // during the delivery itself.
    EXPECT_TRUE(Reported("payment").empty()) << "told only after the commit";
    // A new start reads the grant from the device copy.
    std::string stored = PlayerData::GetString("_data").value_or(std::string());
    auto doc = CloudPlayerData::Parse(stored);
    EXPECT_EQ(doc->PB_GameItems, PlayerData::data().PB_GameItems);
    EXPECT_NE(stored.find(PlayerData::data().PB_ShopData), std::string::npos);
    Run(0.1);
    EXPECT_EQ(Reported("payment").size(), 1u);
}

TEST_F(PayTest, EveryGoodsIdIsRegisteredWithItsDefaultsAndStoreFormats) {
    PayManager* pay = PayManager::Instance();
    IAPManager* iap = IAPManager::Inst();
    EXPECT_TRUE(iap->presetProducts.ContainsKey("diamond60"));
    EXPECT_TRUE(iap->presetProducts.ContainsKey("gamepass1001"));
    EXPECT_TRUE(iap->presetProducts.ContainsKey("growfund"));
    EXPECT_FALSE(iap->presetProducts.ContainsKey("")) << "rows without a goods id are not sold";
    size_t withGoods = 0;
    for (const auto* row : pay->productItems) withGoods += row->goodsID.empty() ? 0 : 1;
    // At least, not equal: rows that share a goods id count once each here but make a single
    // preset product.
    EXPECT_GE(withGoods, iap->presetProducts.size());
    auto meta = iap->GetDefaultMetaData("diamond300");
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->localizedPrice, 30);
    EXPECT_EQ(meta->isoCurrencyCode, "CNY");
    EXPECT_EQ(meta->localizedPriceString, pay->currency + "30");
    EXPECT_EQ(meta->localizedDescription, "300钻石");
    EXPECT_FALSE(iap->GetDefaultMetaData("no-such-goods"));
    for (const char* store : {"GooglePlay", "AppleAppStore"}) {
        ASSERT_TRUE(iap->storeFormat.ContainsKey(store));
        // The store id is the goods id in lower case behind the application's prefix, and both
        // stores use the same form.
        EXPECT_EQ(iap->storeFormat[store]("Gift_Spring"), "com.quillon.kitchen.gift_spring");
    }
    std::string id;
    EXPECT_TRUE(pay->CheckIsDiamondProduct("diamond680", id));
    EXPECT_EQ(id, "dm3");
    EXPECT_FALSE(pay->CheckIsDiamondProduct("gift_spring", id));
    // The id is an output that is cleared on failure. It held "dm3" from the call before, so a
    // lookup that left it alone would pass on the wrong pack.
    EXPECT_EQ(id, "");
    EXPECT_EQ(pay->GetProductPrice(""), "?");
}

TEST_F(PayTest, APurchaseIsRefusedWithoutAProductOrASignIn) {
    PayManager* pay = PayManager::Instance();
    // An id without a product is refused before any purchase starts, and the log line is the trace
    // it leaves.
    pay->PayForProduct(std::string("no-such-goods"), 1);
    EXPECT_FALSE(IAPManager::Inst()->IsPurchasing());
    bool logged = false;
    for (auto& l : log->lines) logged = logged || l.text.find("无法购买商品") != std::string::npos;
    EXPECT_TRUE(logged);
    // No open id in the save: nothing reaches the store.
    pay->PayForProduct(std::string("diamond60"), 1);
    EXPECT_FALSE(IAPManager::Inst()->IsPurchasing());
    // Neither refusal may leave the counter raised, so it is read after both.
    EXPECT_EQ(PayManager::_count, 0);
}

}  // namespace
}  // namespace shop_test
