/*
 * Runs purchases, restores and subscription checks against a store and a helper that the tests
 * control. The manager passes a purchase to the store, and the store reports back through the
 * callback it got in Initialize; the tests raise those reports themselves. A report ends in the
 * running purchase, in the restore callback, or stays pending with the store until it is offered
 * again. Products, the restore callback and the store must be set before Initialize, and Ready
 * does this in the right order.
 */
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "framework/purchasing/iap_manager.h"
#include "framework/tools/delay_game.h"

namespace NorraModules {
namespace {

using engine::purchasing::IStoreCallback;
using engine::purchasing::ProductDefinition;

// A store whose transactions the test raises by hand.
class HandStore : public BasePurchasing, public engine::purchasing::IStore {
public:
    // Null until the manager initialises the store, so tests may raise transactions only after
    // Ready.
    IStoreCallback* cb = nullptr;
    // What was asked for and what was closed. A transaction missing from finished is still pending
    // with the store.
    std::vector<std::string> purchases, finished;
    int cleared = 0;
    std::string Name() override { return "Hand"; }
    void ClearTransactionLog() override { ++cleared; }
    // One object is both the purchasing module and the store it binds.
    void Configure(engine::purchasing::IPurchasingBinder& b) override { b.RegisterStore("Hand", this); }
    void Initialize(IStoreCallback* c) override { cb = c; }
    // Answers within the call and leaves out "gone", which gives the tests a product the manager
    // knows but cannot sell.
    void RetrieveProducts(const std::vector<ProductDefinition>& defs) override {
        std::vector<engine::purchasing::ProductDescription> list;
        for (auto& d : defs)
            if (d.id != "gone") list.push_back({d.storeSpecificId, {"¥6", d.id, "", "CNY", 6}});
        cb->OnProductsRetrieved(list);
    }
    // Records the request and reports nothing, so the purchase keeps running until the test raises
    // an outcome.
    void Purchase(const ProductDefinition& d, const std::string&) override { purchases.push_back(d.storeSpecificId); }
    void FinishTransaction(const ProductDefinition&, const std::string& tx) override { finished.push_back(tx); }
};

class HandHelper : public IPurchasingHelper {
public:
    int restores = 0;
    bool deferred = false;
    void Initialize() override {}
    void CheckSubscribe(std::function<void(Product*, bool)>) override {}
    void RestoreTransactions(std::function<void(bool)> cb) override {
        ++restores;
        cb(true);
        cb(true);  // a store that answers twice reaches the caller once
    }
    bool IsPurchasedProductDeferred(Product*) override { return deferred; }
};

class IAPTest : public kitchen_test::Test {
protected:
    IAPTest() {
        engine::Debug::SetStderr(false);
        runtime = std::make_unique<engine::Runtime>();
        DelayGame::Inst();
        // Collects the messages of all log types, since some failures show up only in the log.
        sink = engine::Debug::AddSink([this](engine::LogType, std::string_view m) { logs.emplace_back(m); });
    }
    ~IAPTest() override {
        // The sink writes into logs, so it is removed before the members go. The runtime is then
        // reset while the store and helper still exist.
        engine::Debug::RemoveSink(sink);
        runtime.reset();
        engine::Debug::SetStderr(true);
    }
    // Sets four products, the restore callback and the store id format before Initialize. Without
    // the hand store the manager uses the standard one.
    IAPManager* Ready(bool withStore = true) {
        auto* iap = IAPManager::Inst();
        for (const char* id : {"Diamond60", "Diamond300", "gone"}) iap->SetProduct(id, ProductType::Consumable);
        iap->SetProduct("Monthly", ProductType::Subscription);
        // The answer decides the transaction's fate: true closes it, false leaves it pending.
        iap->SetRestoreCallBack([this](Product* p) {
            restored.push_back(p->definition.id);
            return restoreAnswer;
        });
        // Builds the store's id from the goods id, so "Diamond60" becomes the package prefix plus
        // "diamond60".
        iap->SetStoreFormat("GooglePlay", [](const std::string& id) {
            std::string lower = id;
            // The inner cast matters because tolower has undefined behaviour for negative char
            // values.
            for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return "com.quillon.kitchen." + lower;
        });
        if (withStore) {
            store.Register();
            helper = std::make_shared<HandHelper>();
            // The helper is handed its own shared pointer, so the registry can share ownership of
            // it.
            helper->Register(helper);
        }
        iap->Initialize();
        runtime->Step(0.02f);
        return iap;
    }
    std::unique_ptr<engine::Runtime> runtime;
    HandStore store;
    std::shared_ptr<HandHelper> helper;
    std::vector<std::string> restored, logs;
    bool restoreAnswer = true;
    int sink = 0;
};

TEST_F(IAPTest, SetupErrorsAreLoggedAndLeaveItUninitialised) {
    auto* iap = IAPManager::Inst();
    // The first attempt has no products. The second has one but still no restore callback, so each
    // attempt logs its own error.
    iap->Initialize();
    iap->SetProduct("Diamond60", ProductType::Consumable);
    iap->Initialize();
    EXPECT_FALSE(iap->isInitialized);
    bool sawProducts = false, sawRestore = false;
    for (auto& l : logs) {
        sawProducts = sawProducts || l.find("未加入商品就进行初始化, 请先使用SetProduct方法设置商品") != std::string::npos;
        sawRestore = sawRestore || l.find("未设置恢复购买商品回调") != std::string::npos;
    }
    EXPECT_TRUE(sawProducts);
    EXPECT_TRUE(sawRestore);
}

// Each call breaks one more rule than the checks before it cover, which fixes their order. Reasons
// are recorded as enum numbers.
TEST_F(IAPTest, PurchaseChecksFailInTheirOrderWithReasonAndMessage) {
    auto* iap = IAPManager::Inst();
    std::vector<std::string> fails;
    auto fail = [&](Product*, PurchaseFailureReason r, const std::string& m) {
        fails.push_back(std::to_string(static_cast<int>(r)) + " " + m);
    };
    // The manager is not initialised at this point either, yet the reason is 7: the missing
    // callback is checked first.
    iap->Purchase("Diamond60", nullptr, fail);
    iap->Purchase("Diamond60", [](Product*) {}, fail);
    Ready();
    iap->Purchase("Nope", [](Product*) {}, fail);
    // Passed as a product because the controller does know "gone"; it fails as unavailable, reason
    // 0, not as unknown.
    iap->Purchase(iap->controller->WithID("gone"), [](Product*) {}, fail);
    // This one succeeds in starting and stays open, which is what makes the next call fail with
    // reason 1.
    iap->Purchase("Diamond60", [](Product*) {}, fail);
    iap->Purchase("Diamond300", [](Product*) {}, fail);
    EXPECT_EQ(fails, (std::vector<std::string>{"7 购买回调不可空", "2 内购未初始化", "2 商品不存在", "0 商品不可购买",
                                               "1 还在购买状态"}));
    // Rejected requests never reach the store.
    EXPECT_EQ(store.purchases, (std::vector<std::string>{"Diamond60"}));
    EXPECT_TRUE(iap->IsPurchasing());
}

TEST_F(IAPTest, TransactionsAreSortedIntoThePurchaseOrTheRestorePath) {
    auto* iap = Ready();
    std::vector<std::string> got;
    iap->Purchase("Diamond60", [&](Product* p) { got.push_back(p->definition.id); }, nullptr);
    // Another product's transaction during the purchase stays pending...
    store.cb->OnPurchaseSucceeded("Diamond300", "", "T-300");
    // Neither path took it: no restore callback and no close, even though the restore callback
    // would have accepted it.
    EXPECT_TRUE(restored.empty());
    EXPECT_TRUE(store.finished.empty());
    store.cb->OnPurchaseSucceeded("Diamond60", "", "T-60");
    EXPECT_EQ(got, (std::vector<std::string>{"Diamond60"}));
    EXPECT_FALSE(iap->IsPurchasing());
    // Closed after the buyer's callback returned normally.
    EXPECT_EQ(store.finished, (std::vector<std::string>{"T-60"}));
    // ...and comes through the restore callback when the store offers it again.
    store.cb->OnPurchaseSucceeded("Diamond300", "", "T-300");
    EXPECT_EQ(restored, (std::vector<std::string>{"Diamond300"}));
    EXPECT_EQ(store.finished, (std::vector<std::string>{"T-60", "T-300"}));
    // A completed transaction offered again is only closed again, never delivered twice.
    store.cb->OnPurchaseSucceeded("Diamond60", "", "T-60");
    EXPECT_EQ(got.size(), 1u);
    // The repeated T-60 reaches neither callback, although no purchase is running and the restore
    // path is open.
    EXPECT_EQ(restored.size(), 1u);
    EXPECT_EQ(store.finished, (std::vector<std::string>{"T-60", "T-300", "T-60"}));
    // A subscription outside a purchase is always left pending; so is a refused restore.
    store.cb->OnPurchaseSucceeded("Monthly", "", "T-M");
    restoreAnswer = false;
    // A new transaction id for a product already bought counts as a new transaction, so it goes to
    // the restore callback. The refusal keeps it out of finished, which stays at three.
    store.cb->OnPurchaseSucceeded("Diamond60", "", "T-60b");
    EXPECT_EQ(restored, (std::vector<std::string>{"Diamond300", "Diamond60"}));
    EXPECT_EQ(store.finished.size(), 3u);
}

// The exception is caught by the manager. The purchase ends, but the transaction is not closed, so
// the store can offer it again and the goods are not lost.
TEST_F(IAPTest, AThrowingFinishLeavesThePurchasePendingAndLogs) {
    auto* iap = Ready();
    iap->Purchase("Diamond60", [](Product*) { throw std::runtime_error("背包已满"); }, nullptr);
    store.cb->OnPurchaseSucceeded("Diamond60", "", "T1");
    EXPECT_FALSE(iap->IsPurchasing());
    EXPECT_TRUE(store.finished.empty());
    bool logged = false;
    for (auto& l : logs) logged = logged || l.find("购买物品-处理错误: Diamond60 -> 背包已满") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(IAPTest, FailuresOfTheRunningProductEndItAndOthersAreIgnored) {
    auto* iap = Ready();
    std::vector<std::string> fails;
    iap->Purchase("Diamond60", [](Product*) {}, [&](Product* p, PurchaseFailureReason r, const std::string& m) {
        fails.push_back(p->definition.id + " " + std::to_string(static_cast<int>(r)) + " " + m);
    });
    // A failure for a product that is not being bought must not end the running purchase.
    store.cb->OnPurchaseFailed({"Diamond300", PurchaseFailureReason::UserCancelled, "x"});
    EXPECT_TRUE(iap->IsPurchasing());
    store.cb->OnPurchaseFailed({"Diamond60", PurchaseFailureReason::UserCancelled, "用户取消"});
    EXPECT_EQ(fails, (std::vector<std::string>{"Diamond60 4 用户取消"}));
    EXPECT_FALSE(iap->IsPurchasing());
}

TEST_F(IAPTest, RestoreAsksTheHelperOnlyWhenItCanAndAnswersOnce) {
    auto* iap = IAPManager::Inst();
    std::vector<bool> answers;
    // Refused with false inside the call, as the manager has not been initialised.
    iap->RestoreTransactions([&](bool ok) { answers.push_back(ok); });  // not ready
    Ready();
    // With nobody to tell, the helper is not asked at all.
    iap->RestoreTransactions(nullptr);
    EXPECT_EQ(helper->restores, 0);
    iap->Purchase("Diamond60", [](Product*) {}, nullptr);
    iap->RestoreTransactions([&](bool ok) { answers.push_back(ok); });  // a purchase runs
    // Dropping the callback also ends the running purchase, so the restore after it may go ahead.
    iap->ClearPurchaseCallback();
    iap->RestoreTransactions([&](bool ok) { answers.push_back(ok); });
    // One true for the last request although the helper answers twice; the two refusals did not
    // reach the helper.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(helper->restores, 1);
    iap->ClearTransactionLog();
    EXPECT_EQ(store.cleared, 1);
}

TEST_F(IAPTest, TheStandardStoreFindsProductsByGoodsIdAndByTheirStoreId) {
    auto* iap = Ready(false);
    ASSERT_TRUE(iap->IsReady());
    EXPECT_EQ(iap->GetPurchasingName(), "Standard");
    Product* byGoods = iap->GetProduct("Diamond60");
    ASSERT_NE(byGoods, nullptr);
    // The formatted store id leads to the same product object as the goods id.
    EXPECT_EQ(iap->GetProduct("com.quillon.kitchen.diamond60"), byGoods);
    // The count covers "gone" as well: this store, unlike the hand store, filters nothing out in
    // the test.
    EXPECT_EQ(iap->GetAllProduct().size(), 4u);
    // The standard store cannot sell on this machine.
    std::string why;
    // The refusal arrives before Purchase returns, so the text can be checked right after it.
    iap->Purchase(byGoods, [](Product*) {}, [&](Product*, PurchaseFailureReason r, const std::string& m) {
        why = std::to_string(static_cast<int>(r)) + " " + m;
    });
    EXPECT_EQ(why, "0 no store on this device");
}

TEST_F(IAPTest, SubscriptionsAreCheckedOnlyWithACallbackAndOnlyAnActiveReceiptCounts) {
    auto* iap = Ready(false);
    std::vector<std::string> states;
    iap->CheckSubscribe();  // no callback: nothing to tell
    iap->SetSubscribeStateCallBack([&](Product* p, bool on) { states.push_back(p->definition.id + (on ? " on" : " off")); });
    iap->CheckSubscribe();
    // Of the four products only the subscription is reported, and without an active receipt it
    // counts as off.
    EXPECT_EQ(states, (std::vector<std::string>{"Monthly off"}));
    // The check reads the receipt afresh, so changing it here is enough to turn the next answer
    // on.
    iap->GetProduct("Monthly")->receipt = R"({"subscribed":true})";
    iap->CheckSubscribe();
    EXPECT_EQ(states.back(), "Monthly on");
}

TEST_F(IAPTest, AWeChatProductIsFoundByItsGoodsIdAndPricesReadAsText) {
    auto* iap = Ready();
    ASSERT_NE(iap->GetProduct("Diamond60"), nullptr);
    // With the hand store a lookup by store id finds nothing, while the same lookup succeeds with
    // the standard store.
    EXPECT_EQ(iap->GetProduct("com.quillon.kitchen.diamond60"), nullptr);
    std::string text;
    EXPECT_TRUE(iap->TryGetProductPrice("Diamond60", text));
    // The text is the price string the store sent with the product, currency sign included.
    EXPECT_EQ(text, "¥6");
    EXPECT_FALSE(iap->TryGetProductPrice("Nope", text));
    EXPECT_EQ(IAPManager::FormatPrice(6), "6");
    EXPECT_EQ(IAPManager::FormatPrice(6.5), "6.5");
    // Prices keep at most one decimal and drop a trailing zero: 0.96 rounds to 1.0 and reads "1".
    EXPECT_EQ(IAPManager::FormatPrice(0.96), "1");
    EXPECT_EQ(IAPManager::GetCurrencySymbol("USD"), std::optional<std::string>("$"));
    // An unknown currency code gives no value rather than an empty or made-up sign, so callers
    // must check before use.
    EXPECT_EQ(IAPManager::GetCurrencySymbol("XXX"), std::nullopt);
}

}  // namespace
}  // namespace NorraModules
