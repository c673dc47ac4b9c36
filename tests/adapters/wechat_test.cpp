#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "adapters/wechatapp/wechat_app_helper.h"
#include "adapters/wechatapp/wechat_app_http.h"
#include "adapters/wechatapp/wechat_app_store.h"
#include "engine/platform/overlays.h"
#include "engine/platform/wechat_app.h"
#include "framework/auth/auth_manager.h"
#include "platform_test_support.h"

namespace NorraModules {
namespace {

using engine::platform::Overlays;
using kitchen_server::FaultRule;
using kitchen_server::FaultType;
using kitchen_server::PaymentService;

// A price is multiplied by 100 and a tie goes to the even neighbour: 0.125 gives 12.5 and so 12,
// 0.135 gives 13.5 and so 14, 0.285 becomes 28 and 0.295 becomes 30. The sum 0.1 + 0.2 lies
// slightly above 0.3 in binary and must still give 30.
TEST(WeChatAppPayAmount, PricesBecomeFenRoundedToTheEvenNeighbour) {
    struct Case {
        double price;
        int32_t fen;
    } cases[] = {
        {6.00, 600}, {0.125, 12}, {0.135, 14}, {0.295, 30}, {0.285, 28}, {68, 6800},
        {0.01, 1},   {648, 64800}, {0.005, 0}, {0.015, 2},  {29.99, 2999}, {0.1 + 0.2, 30},
    };
    for (const Case& c : cases) EXPECT_EQ(WeChatAppPay::ToAmount(c.price), c.fen) << c.price;
    // The server reads its table's price text by the same rule.
    EXPECT_EQ(PaymentService::AmountOf("6"), 600);
    // Device and server have to agree on ties, since an order whose amount differs from the
    // server's price is refused. Text that is no number gives -1, which cannot be mistaken for a
    // price of 0.
    EXPECT_EQ(PaymentService::AmountOf("0.125"), 12);
    EXPECT_EQ(PaymentService::AmountOf("0.135"), 14);
    EXPECT_EQ(PaymentService::AmountOf("x"), -1);
}

TEST(WeChatAppPayBodies, FieldsGoInTheirOrderAndEmptyTextsAreLeftOut) {
    // The bodies are compared as exact text, so a changed field order fails as surely as a changed
    // value.
    EXPECT_EQ(WeChatAppPay::AppLoginBody("c.1", "1.0.0", "android"),
              R"({"code":"c.1","version":"1.0.0","os":"android"})");
    // The empty sixth argument leaves no key at all between "os" and "desc", not a key with an
    // empty text.
    EXPECT_EQ(WeChatAppPay::AppCreateOrderBody("o1", 100001, "diamond60", 600, "android", "", "60钻石"),
              R"({"open_id":"o1","uid":100001,"product_id":"diamond60","amount":600,"os":"android","desc":"60钻石"})");
    EXPECT_EQ(WeChatAppPay::QueryOrderBody("o1", "K1"), R"({"open_id":"o1","order_id":"K1"})");
}

TEST(WeChatVerifyReply, TheUserNumberMayComeAsDigitsInAText) {
    std::string openId, token;
    int64_t uid = 0;
    // This reply carries no token and is still accepted; open_id and a usable uid are enough.
    EXPECT_TRUE(WeChatVerifyService::ReadLoginReply(R"({"open_id":"oA","uid":"100007"})", openId, uid, token));
    EXPECT_EQ(uid, 100007);
    EXPECT_TRUE(WeChatVerifyService::ReadLoginReply(R"({"open_id":"oA","uid":9,"token":"t"})", openId, uid, token));
    EXPECT_EQ(token, "t");
    // Digits followed by a letter make the whole reply fail; "12a" is not read as 12. A missing
    // uid and a reply that is an array instead of an object fail too.
    EXPECT_FALSE(WeChatVerifyService::ReadLoginReply(R"({"open_id":"oA","uid":"12a"})", openId, uid, token));
    EXPECT_FALSE(WeChatVerifyService::ReadLoginReply(R"({"open_id":"oA"})", openId, uid, token));
    EXPECT_FALSE(WeChatVerifyService::ReadLoginReply(R"(["oA",1])", openId, uid, token));
}

class WeChatHttpTest : public platform_test::PlatformTest {
protected:
    // done is set by either callback and ok tells which one ran; text then holds the reply or the
    // error.
    struct Outcome {
        bool done = false, ok = false;
        std::string text;
    };
    // Posts one login and waits for its outcome. The callbacks write to a local variable by
    // reference, which is why the method waits for one of them before returning.
    // WeChatAppHttp::attempts keeps counting across posts, so the number for this post is the
    // difference from the value read before it.
    Outcome PostLogin() {
        Outcome out;
        int before = WeChatAppHttp::attempts;
        WeChatAppHttp::Post(
            WeChatAppPay::Url("appLogin"), WeChatAppPay::AppLoginBody("acct.0123456789abcdef", "1.0.0", "android"),
            [&](const std::string& r) { out = {true, true, r}; }, [&](const std::string& e) { out = {true, false, e}; });
        EXPECT_TRUE(StepUntil([&] { return out.done; }));
        attempts = WeChatAppHttp::attempts - before;
        return out;
    }
    int attempts = 0;
};

// The number in a rule is how many requests it spoils. With three dropped connections the fourth
// attempt gets the answer; with four, the attempts are used up. The HTTP 500 rule spoils one
// request, so a retry would have succeeded: failure after one attempt shows that an answered error
// is not retried.
TEST_F(WeChatHttpTest, RetriesConnectionErrorsUpToFourAttemptsAndNothingElse) {
    StartServer();
    struct Case {
        const char* name;
        std::optional<FaultRule> fault;
        bool ok;
        int attempts;
    } cases[] = {
        {"good reply", std::nullopt, true, 1},
        {"HTTP 500 fails at once", FaultRule{"appLogin", 1, {FaultType::HttpStatus}}, false, 1},
        {"three dropped connections, then an answer", FaultRule{"appLogin", 3, {FaultType::CloseConnection}}, true, 4},
        {"four dropped connections", FaultRule{"appLogin", 4, {FaultType::CloseConnection}}, false, 4},
    };
    for (const Case& c : cases) {
        // Rules left over from the previous case would otherwise spoil this one's requests.
        server->Faults().Clear();
        if (c.fault) server->Faults().Add(*c.fault);
        Outcome out = PostLogin();
        EXPECT_EQ(out.ok, c.ok) << c.name << ": " << out.text;
        EXPECT_EQ(attempts, c.attempts) << c.name;
        if (std::string(c.name) == "HTTP 500 fails at once") {
            EXPECT_NE(out.text.find("500"), std::string::npos);
        }
    }
}

TEST_F(WeChatHttpTest, ARefusedConnectionIsTriedFourTimesThenFailsWithTheLastError) {
    StartServer();
    // The address is read while the server still runs and put back into the settings after the
    // stop, so the posts go to a port where nothing answers.
    std::string url = server->BaseUrl();
    server->Stop();
    AdapterSettings::Current().paymentServer = url;
    Outcome out = PostLogin();
    EXPECT_FALSE(out.ok);
    EXPECT_FALSE(out.text.empty());
    EXPECT_EQ(attempts, 4);
}

// Sign-in and purchases against the local payment server, answered on the stand-in app's sheets.
class WeChatFlowTest : public platform_test::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        StartServer();
        // Both services and the app helper must be in place before a login: the first shows the
        // sheet, the second turns its code into an open id and later checks tokens, found under
        // the name "WeChat".
        ISignInService::Register(std::make_shared<WeChatSignInService>());
        IVerifyService::Register(std::make_shared<WeChatVerifyService>());
        WeChatAppHelper::Initialize();
    }
    // Waits for a sheet of the stand-in app and presses one of its buttons.
    void Answer(const std::string& sheet, const std::string& button) {
        // A failed ASSERT leaves this helper but not the calling test, which runs on to its next
        // line.
        ASSERT_TRUE(StepUntil([&] { return Overlays::Find(sheet) != nullptr; })) << sheet;
        ASSERT_TRUE(Overlays::Press(button)) << button;
    }
    // Logs in and returns what the callback got. A known player is answered inside Login, and then
    // no sheet may be waited for. A refusal is answered with an empty text, so a filled optional
    // means "answered", not "signed in".
    std::optional<std::string> SignIn(bool allow, bool force = false) {
        std::optional<std::string> got;
        AuthManager::Inst()->Login([&](const std::string& id) { got = id; }, force);
        if (!got) Answer("WeChatSignIn", allow ? "Btn_Allow" : "Btn_Refuse");
        EXPECT_TRUE(StepUntil([&] { return got.has_value(); }));
        return got;
    }
};

TEST_F(WeChatFlowTest, SignInGetsAnOpenIdFromThePaymentServerAndRemembersIt) {
    EXPECT_EQ(AuthManager::Inst()->GetDefaultSignIn(), "WeChat");
    auto id = SignIn(true);
    ASSERT_TRUE(id);
    EXPECT_EQ(*id, WeChatAppHelper::OpenId);
    EXPECT_EQ(id->substr(0, 1), "o");
    EXPECT_GE(WeChatAppHelper::UId, 100001);
    EXPECT_EQ(engine::PlayerPrefs::GetString("wechatapp.openid"), *id);
    EXPECT_EQ(engine::PlayerPrefs::GetString("wechatapp.uid"), std::to_string(WeChatAppHelper::UId));
    EXPECT_EQ(AuthManager::Inst()->GetUserType(), "WeChat");
    EXPECT_EQ(AuthManager::Inst()->GetState(), AuthManager::State::Logged);
    // Known now: answered at once, no sheet.
    std::optional<std::string> again;
    AuthManager::Inst()->Login([&](const std::string& v) { again = v; });
    // No step runs between Login and this check, so the answer must have come from inside the
    // call.
    EXPECT_EQ(again, id);
    EXPECT_EQ(Overlays::Find("WeChatSignIn"), nullptr);
    // Forced: the same account signs in again and keeps its open id.
    std::string firstToken = WeChatAppHelper::Token;
    // The second argument forces the sheet even though the player is known. The server issues a
    // new token but recognizes the account, so the open id stays.
    EXPECT_EQ(SignIn(true, true), id);
    EXPECT_NE(WeChatAppHelper::Token, firstToken);
    // A new start reads the player back.
    WeChatAppHelper::ResetForTests();
    // The reset empties the helper's fields; whatever Initialize finds afterwards can only come
    // from PlayerPrefs.
    WeChatAppHelper::Initialize();
    EXPECT_EQ(WeChatAppHelper::OpenId, *id);
}

TEST_F(WeChatFlowTest, ARefusedSignInAnswersNothingAndKeepsTheStoredUser) {
    engine::PlayerPrefs::SetString("auth.user.id", "Empty_0123");
    engine::PlayerPrefs::SetString("auth.user.type", "Empty");
    // A stored user of another type does not satisfy a WeChat sign-in: the sheet shows.
    auto id = SignIn(false);
    ASSERT_TRUE(id);
    // The callback ran, with an empty id; the id and type stored before the attempt must survive
    // it.
    EXPECT_EQ(*id, "");
    EXPECT_EQ(AuthManager::Inst()->GetState(), AuthManager::State::NoLogin);
    EXPECT_EQ(engine::PlayerPrefs::GetString("auth.user.id"), "Empty_0123");
    EXPECT_TRUE(WeChatAppHelper::OpenId.empty());
}

TEST_F(WeChatFlowTest, WithoutTheAppObjectSignInFailsAtOnce) {
    // Undoes the Initialize of SetUp. The failure comes back inside the call, so code and msg can
    // be compared without stepping.
    WeChatAppHelper::ResetForTests();
    int code = 0;
    std::string msg;
    WeChatAppHelper::SignIn(nullptr, [&](int c, const std::string& m) {
        code = c;
        msg = m;
    });
    EXPECT_EQ(code, -1);
    EXPECT_EQ(msg, "No Inst Handler");
}

TEST_F(WeChatFlowTest, OnlyATokenTheServerIssuedAndThatHasNotExpiredIsValid) {
    ASSERT_TRUE(SignIn(true));
    auto verifier = AuthManager::Inst()->GetVerifyService("WeChat");
    ASSERT_TRUE(verifier);
    // Asks the verifier and waits for its reply. Without a reply it returns true, so the callers
    // that expect a refusal fail instead of passing by accident.
    auto check = [&](const std::string& token) {
        std::optional<bool> valid;
        verifier->IsValid(token, [&](bool v) { valid = v; });
        EXPECT_TRUE(StepUntil([&] { return valid.has_value(); }));
        return valid.value_or(true);
    };
    EXPECT_TRUE(check(WeChatAppHelper::Token));
    EXPECT_FALSE(check("0123456789abcdef0123456789abcdef"));
    EXPECT_FALSE(check(""));
    // Moves the server's clock one second past the token's lifetime; the same token that was
    // accepted above must now be refused.
    server->SetTimeOffset(PaymentService::kTokenLifetimeMs + 1000);
    EXPECT_FALSE(check(WeChatAppHelper::Token));
}

class WeChatPurchaseTest : public WeChatFlowTest {
protected:
    // The order matters: the store exists before the helper that points to it, and the products,
    // their metadata and the restore callback are set before Initialize uses them. One step
    // afterwards lets the manager become ready.
    void SetUp() override {
        WeChatFlowTest::SetUp();
        store = std::make_unique<WeChatAppStore>();
        store->Register();
        auto helper = std::make_shared<WeChatAppPurchasingHelper>(store.get());
        helper->Register(helper);
        auto* iap = IAPManager::Inst();
        for (const char* id : {"diamond60", "diamond300"}) iap->SetProduct(id, ProductType::Consumable);
        // An id without an entry in prices gets no metadata. The number in the last field is what
        // the order amount is made from: 6 becomes 600 fen.
        iap->SetDefaultMetaData([this](const std::string& id) -> std::optional<ProductMetadata> {
            auto it = prices.find(id);
            if (it == prices.end()) return std::nullopt;
            return ProductMetadata{"¥" + std::to_string(it->second), id, id + " 礼包", "CNY", it->second};
        });
        // This is the path for a paid order that no running purchase is waiting for; finished is
        // filled by Buy's own callback instead. Tests tell the two ways of delivery apart by these
        // lists.
        iap->SetRestoreCallBack([this](Product* p) {
            restored.push_back(p->definition.id);
            return true;
        });
        iap->Initialize();
        runtime->Step(0.02f);
        ASSERT_TRUE(iap->IsReady());
    }
    // The purchasing helper was given a plain pointer to the store, so the store is destroyed
    // after the base teardown, not before.
    void TearDown() override {
        WeChatFlowTest::TearDown();
        store.reset();
    }
    // Starts a purchase and returns; the result arrives in finished or failed while the test
    // steps. A failure is kept as product, reason number and message, such as "diamond300 4
    // 用户取消支付", with "?" in place of a missing product.
    void Buy(const std::string& id) {
        IAPManager::Inst()->Purchase(
            id, [this](Product* p) { finished.push_back(p->definition.id); },
            [this](Product* p, PurchaseFailureReason r, const std::string& m) {
                failed.push_back((p ? p->definition.id : std::string("?")) + " " + std::to_string(static_cast<int>(r)) +
                                 " " + m);
            });
    }
    // The order of the pay sheet on screen.
    std::string PendingOrder() {
        // The sheet appears after the order is listed, so waiting for it is enough. The first
        // listed order is returned, which is certain to be the one on the sheet only while a
        // single order is pending.
        EXPECT_TRUE(StepUntil([&] { return Overlays::Find("WeChatPay") != nullptr; }));
        return store->queryOrderList.empty() ? std::string() : store->queryOrderList.begin()->first;
    }
    // The manager runs one purchase at a time, so tests wait for this before they read the result
    // or buy again.
    bool Idle() { return !IAPManager::Inst()->IsPurchasing(); }

    // What a second store tells its purchasing service.
    struct Sink : engine::purchasing::IStoreCallback {
    public:
        // Entries hold the product and the transaction id, separated by a space; the receipt is
        // dropped.
        std::vector<std::string> succeeded;
        void OnProductsRetrieved(const std::vector<engine::purchasing::ProductDescription>&) override {}
        void OnPurchaseSucceeded(const std::string& id, const std::string&, const std::string& tx) override {
            succeeded.push_back(id + " " + tx);
        }
        void OnPurchaseFailed(const engine::purchasing::PurchaseFailureDescription&) override {}
        void OnSetupFailed(engine::purchasing::InitializationFailureReason, const std::string&) override {}
    } callbackSink;
    std::unique_ptr<WeChatAppStore> store;
    std::map<std::string, double> prices{{"diamond60", 6}, {"diamond300", 30}};
    std::vector<std::string> finished, failed, restored;
};

TEST_F(WeChatPurchaseTest, APaidOrderDeliversItsProductAfterSigningIn) {
    // Nobody is signed in yet: the purchase itself brings up the sign-in sheet and goes on to the
    // order once the player allows it.
    Buy("diamond60");
    Answer("WeChatSignIn", "Btn_Allow");
    std::string order = PendingOrder();
    ASSERT_FALSE(order.empty());
    // The order is already stored on the device while the pay sheet is open, so a game that ends
    // here can still ask about it at its next start.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("wechatapp.order." + WeChatAppHelper::OpenId));
    auto recorded = server->Payments().FindOrder(order);
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->amount, 600);
    EXPECT_EQ(recorded->status, PaymentService::kNotPaid);
    Answer("WeChatPay", "Btn_Pay");
    ASSERT_TRUE(StepUntil([&] { return Idle(); }));
    EXPECT_EQ(finished, (std::vector<std::string>{"diamond60"}));
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(server->Payments().FindOrder(order)->status, PaymentService::kPaid);
    // Delivery has to clear the list in memory and its stored copy; an order left in either could
    // be asked about again.
    EXPECT_TRUE(store->queryOrderList.empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("wechatapp.order." + WeChatAppHelper::OpenId));
}

TEST_F(WeChatPurchaseTest, ACancelledPaymentFailsAsCancelledAndForgetsTheOrder) {
    ASSERT_TRUE(SignIn(true));
    Buy("diamond300");
    std::string order = PendingOrder();
    Answer("WeChatPay", "Btn_Cancel");
    ASSERT_TRUE(StepUntil([&] { return Idle(); }));
    EXPECT_EQ(failed, (std::vector<std::string>{"diamond300 4 用户取消支付"}));
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(store->queryOrderList.empty());
    // Cancelling forgets the order on the device alone; the server keeps it as unpaid.
    EXPECT_EQ(server->Payments().FindOrder(order)->status, PaymentService::kNotPaid);
}

TEST_F(WeChatPurchaseTest, AnUnpaidOrderGrantsNothingAndARestoreDeliversItOncePaid) {
    ASSERT_TRUE(SignIn(true));
    // The app says paid, but the payment never reached the server.
    server->Faults().Add({"standin/pay", 1, {FaultType::GarbageJson, 0, "", 200, 0, R"({"code":0})"}});
    Buy("diamond60");
    std::string order = PendingOrder();
    Answer("WeChatPay", "Btn_Pay");
    runtime->RunFor(1.0, 0.02f);
    ASSERT_TRUE(StepUntil([&] { return server->Faults().Hits() >= 1; }));
    // The condition is never true, so these are plain waits that let late replies arrive. Without
    // them the empty list below might just mean that nothing had come back yet.
    for (int i = 0; i < 50; ++i) StepUntil([] { return false; }, 0.01);
    EXPECT_TRUE(finished.empty());
    EXPECT_FALSE(Idle());  // still waiting for the payment
    EXPECT_EQ(store->queryOrderList.count(order), 1u);
    // A purchase while this one runs is refused; the first is untouched.
    Buy("diamond300");
    // The refusal comes inside Buy, before any step, and leaves the first order listed.
    EXPECT_EQ(failed, (std::vector<std::string>{"diamond300 1 还在购买状态"}));
    // The running purchase is given up; the payment then arrives and a restore delivers it.
    IAPManager::Inst()->ClearPurchaseCallback();
    // With the callback cleared, the late payment has no purchase to finish, so the product must
    // come through restored and not through finished.
    ASSERT_TRUE(server->Payments().SetOrderStatus(order, PaymentService::kPaid));
    std::optional<bool> result;
    IAPManager::Inst()->RestoreTransactions([&](bool ok) { result = ok; });
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(*result);
    EXPECT_EQ(restored, (std::vector<std::string>{"diamond60"}));
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(store->queryOrderList.empty());
}

TEST_F(WeChatPurchaseTest, AnOrderUnpaidForAnHourIsDroppedAndClosedOrRefundedOnesNeverGrant) {
    ASSERT_TRUE(SignIn(true));
    int64_t now = 1'800'000'000'000;
    // The store's clock now reads a local variable of this test, so it has to be replaced again
    // before the test returns, as the last statement does.
    WeChatAppStore::nowMs = [&now] { return now; };
    server->Faults().Add({"standin/pay", 2, {FaultType::GarbageJson, 0, "", 200, 0, R"({"code":0})"}});
    Buy("diamond60");
    std::string unpaid = PendingOrder();
    Answer("WeChatPay", "Btn_Pay");
    // Giving up the running purchase frees the manager for a second one, while the first order
    // stays pending in the store.
    IAPManager::Inst()->ClearPurchaseCallback();
    Buy("diamond300");
    std::string closed;
    // The first sheet may be gone before the second order exists, so the test waits for two listed
    // orders and takes the one that is not the first.
    ASSERT_TRUE(StepUntil([&] { return store->queryOrderList.size() == 2; }));
    for (auto& [id, t] : store->queryOrderList)
        if (id != unpaid) closed = id;
    Answer("WeChatPay", "Btn_Pay");
    IAPManager::Inst()->ClearPurchaseCallback();
    ASSERT_TRUE(server->Payments().SetOrderStatus(closed, PaymentService::kRefunded));
    // Runs one restore to its end, so the server has been asked about the pending orders before
    // the list is checked.
    auto restore = [&] {
        std::optional<bool> r;
        IAPManager::Inst()->RestoreTransactions([&](bool ok) { r = ok; });
        EXPECT_TRUE(StepUntil([&] { return r.has_value(); }));
    };
    // The clock moves in two parts: 30 minutes keeps the unpaid order, and 31 more make 61, past
    // the hour after which it is dropped. The refunded order leaves at the first restore, whatever
    // its age.
    now += 30 * 60 * 1000;
    restore();
    EXPECT_EQ(store->queryOrderList.count(unpaid), 1u);  // 30 minutes: still pending
    EXPECT_EQ(store->queryOrderList.count(closed), 0u);  // refunded: never paid, dropped
    now += 31 * 60 * 1000;
    restore();
    EXPECT_TRUE(store->queryOrderList.empty());
    EXPECT_TRUE(restored.empty());
    EXPECT_TRUE(finished.empty());
    WeChatAppStore::nowMs = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch()).count();
    };
}

TEST_F(WeChatPurchaseTest, AReplyNamingAnotherProductGrantsNothing) {
    ASSERT_TRUE(SignIn(true));
    Buy("diamond60");
    std::string order = PendingOrder();
    // The reply names the right order but a product that was not bought. Granting by the reply's
    // product would hand over diamond300 for the price of diamond60.
    nlohmann::ordered_json other{{"product_id", "diamond300"}, {"order_id", order}, {"status", 2}};
    server->Faults().Add({"queryOrder", -1, {FaultType::GarbageJson, 0, "", 200, 0, other.dump()}});
    Answer("WeChatPay", "Btn_Pay");
    ASSERT_TRUE(StepUntil([&] { return server->Faults().Hits() >= 1; }));
    for (int i = 0; i < 30; ++i) StepUntil([] { return false; }, 0.01);
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(restored.empty());
    // The order stays listed after the mismatch, so a later correct reply can still deliver it.
    EXPECT_EQ(store->queryOrderList.count(order), 1u);
}

TEST_F(WeChatPurchaseTest, TheServerRefusesAnOrderWhoseAmountIsNotItsPrice) {
    ASSERT_TRUE(SignIn(true));
    // Changes the price in the store's own product list, after setup has copied it there; changing
    // prices at this point would not reach the order.
    auto price = [&](double p) {
        for (auto& d : store->productDescriptions)
            if (d.storeSpecificId == "diamond60") d.metadata.localizedPrice = p;
    };
    price(0.01);  // a tampered price on the device
    Buy("diamond60");
    // 0.01 is sent as 1 fen where the server expects 600, so the order is refused and no pay sheet
    // opens.
    ASSERT_TRUE(StepUntil([&] { return Idle(); }));
    EXPECT_EQ(failed, (std::vector<std::string>{"diamond60 7 金额不符"}));
    EXPECT_EQ(Overlays::Find("WeChatPay"), nullptr);
    // A price of 0 is stopped on the device: the failure is there right after Buy, with no step
    // and so no server reply in between.
    price(0);
    failed.clear();
    Buy("diamond60");
    EXPECT_EQ(failed, (std::vector<std::string>{"diamond60 7 No Price, Please NorraModules.IAPManager:SetDefaultMetaData()"}));
}

TEST_F(WeChatPurchaseTest, AnOrderReplyOfTheWrongShapeFailsThePurchase) {
    ASSERT_TRUE(SignIn(true));
    // Each rule spoils one reply, so the two purchases meet them in turn. In the first, "code" is
    // a text instead of a number, and the reply's msg becomes the failure message; the second is
    // not JSON and gives "null result".
    server->Faults().Add({"appCreateOrder", 1, {FaultType::GarbageJson, 0, "", 200, 0, R"({"code":"0","msg":"?"})"}});
    server->Faults().Add({"appCreateOrder", 1, {FaultType::GarbageJson, 0, "", 200, 0, "not json"}});
    Buy("diamond60");
    ASSERT_TRUE(StepUntil([&] { return Idle(); }));
    Buy("diamond60");
    ASSERT_TRUE(StepUntil([&] { return Idle(); }));
    EXPECT_EQ(failed, (std::vector<std::string>{"diamond60 7 ?", "diamond60 7 null result"}));
    EXPECT_TRUE(store->queryOrderList.empty());
}

// The player pays, but the payment reaches the server only 20 s after the return to the game: the
// running purchase times out first, and the poll after it delivers through the restore path.
TEST_F(WeChatPurchaseTest, APaymentConfirmedTwentySecondsAfterTheReturnTimesOutThenArrivesByPolling) {
    ASSERT_TRUE(SignIn(true));
    server->Faults().Add({"standin/pay", 1, {FaultType::GarbageJson, 0, "", 200, 0, R"({"code":0})"}});
    Buy("diamond60");
    std::string order = PendingOrder();
    // Losing and regaining focus plays the trip to the payment app. The ten-second limit of the
    // purchase and the first poll are both measured from the return, not from the press on the pay
    // button.
    runtime->SetApplicationFocus(false);  // over to the payment app
    Answer("WeChatPay", "Btn_Pay");
    ASSERT_TRUE(StepUntil([&] { return server->Faults().Hits() >= 1; }));
    RunHeld(1.0);
    runtime->SetApplicationFocus(true);
    double back = runtime->unscaledTime();
    // Stops just short of the limit to show that the purchase is still waiting; the failure must
    // follow at 10 s, within 0.1.
    RunHeld(9.9);
    EXPECT_TRUE(failed.empty()) << "not before 10 s";
    ASSERT_TRUE(StepUntil([&] { return !failed.empty(); }));
    EXPECT_EQ(failed, std::vector<std::string>{"diamond60 7 Time Out"});
    EXPECT_NEAR(runtime->unscaledTime() - back, 10.0, 0.1);
    EXPECT_EQ(store->queryOrderList.count(order), 1u) << "still pending: a later payment is still delivered";
    EXPECT_TRUE(store->IsPolling());

    // About 10 s have passed since the return, so this runs the remaining 10 or so and puts the
    // payment at 20 s.
    RunHeld(20.0 - (runtime->unscaledTime() - back));
    ASSERT_TRUE(server->Payments().SetOrderStatus(order, PaymentService::kPaid));
    EXPECT_TRUE(restored.empty());
    // Polls: 5 s after the return, then every 30 s; the one at about 35 s finds it paid.
    while (restored.empty() && runtime->unscaledTime() - back < 60) RunHeld(0.02);
    // The poll at 5 s came before the payment and found nothing; the next is due at 5 + 30 = 35 s.
    // The loop above gives up at 60 s, so a missing delivery fails here instead of running on.
    EXPECT_NEAR(runtime->unscaledTime() - back, 35.0, 1.0);
    EXPECT_EQ(restored, std::vector<std::string>{"diamond60"});
    EXPECT_TRUE(finished.empty());
    ASSERT_TRUE(StepUntil([&] { return store->queryOrderList.empty(); }));
    // 31 s is longer than one polling interval, so a further poll has had its turn: it must
    // neither keep the polling alive nor deliver a second time.
    RunHeld(31);
    EXPECT_FALSE(store->IsPolling()) << "the polling ends when nothing is pending";
    EXPECT_EQ(restored.size(), 1u);
}

TEST_F(WeChatPurchaseTest, WithoutASignInThePurchaseFailsAsNotLoggedIn) {
    // The refusal comes before an order is created, so there is nothing to list and no pay sheet
    // to show.
    Buy("diamond60");
    Answer("WeChatSignIn", "Btn_Refuse");
    ASSERT_TRUE(StepUntil([&] { return Idle(); }));
    EXPECT_EQ(failed, std::vector<std::string>{"diamond60 4 WeChat No Login"});
    EXPECT_TRUE(store->queryOrderList.empty());
    EXPECT_EQ(Overlays::Find("WeChatPay"), nullptr);
}

TEST_F(WeChatPurchaseTest, PendingOrdersSurviveARestartAndAreAskedAboutWhenTheStoreIsSetUp) {
    ASSERT_TRUE(SignIn(true));
    // Nothing pending: a restore answers true at once and no polling starts.
    std::optional<bool> none;
    // The store is asked directly, and the answer is compared without a step in between.
    store->RestoreTransactions([&](bool ok) { none = ok; });
    EXPECT_EQ(none, std::optional<bool>(true));
    store->OnFocus(true);
    EXPECT_FALSE(store->IsPolling());

    server->Faults().Add({"standin/pay", 1, {FaultType::GarbageJson, 0, "", 200, 0, R"({"code":0})"}});
    Buy("diamond300");
    std::string order = PendingOrder();
    Answer("WeChatPay", "Btn_Pay");
    ASSERT_TRUE(StepUntil([&] { return server->Faults().Hits() >= 1; }));
    // The purchase is given up unfinished, which leaves a listed order for the new store to find.
    IAPManager::Inst()->ClearPurchaseCallback();
    ASSERT_TRUE(server->Payments().SetOrderStatus(order, PaymentService::kPaid));

    // A new start of the game: a new store reads the orders of this open id back and asks about
    // them at once, with no return to the game needed (a start in the background never gets one).
    auto again = std::make_unique<WeChatAppStore>();
    // The new store reports to the sink instead of the manager, so what it delivers shows up in
    // callbackSink and not in restored.
    again->Initialize(&callbackSink);
    EXPECT_EQ(again->queryOrderList.count(order), 1u);
    ASSERT_TRUE(StepUntil([&] { return !callbackSink.succeeded.empty(); }));
    // Polling would first ask 5 s after a return to the game. A delivery before 4 s therefore
    // comes from the question asked during setup.
    EXPECT_LT(runtime->unscaledTime(), 4.0);
    // The transaction id handed to the purchasing service is the order id itself.
    EXPECT_EQ(callbackSink.succeeded, std::vector<std::string>{"diamond300 " + order});
    again->ClearTransactionLog();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("wechatapp.order." + WeChatAppHelper::OpenId));
}

// A paid order reaches the game's restore callback; what the callback stores and the order's
// removal from both pending lists are one commit of the device store, so a kill at any moment
// leaves either the order to deliver again or the delivery, never neither or both.
TEST_F(WeChatPurchaseTest, ADeliveryAndTheRemovalOfItsOrderAreOneCommit) {
    ASSERT_TRUE(SignIn(true));
    server->Faults().Add({"standin/pay", 1, {FaultType::GarbageJson, 0, "", 200, 0, R"({"code":0})"}});
    Buy("diamond60");
    std::string order = PendingOrder();
    Answer("WeChatPay", "Btn_Pay");
    ASSERT_TRUE(StepUntil([&] { return server->Faults().Hits() >= 1; }));
    IAPManager::Inst()->ClearPurchaseCallback();
    ASSERT_TRUE(server->Payments().SetOrderStatus(order, PaymentService::kPaid));
    // The pending orders and their products are stored under two keys, both ending in the open id.
    // Removing one without the other would leave half an order behind.
    const std::string orders = "wechatapp.order." + WeChatAppHelper::OpenId;
    const std::string products = "wechatapp.orderproduct." + WeChatAppHelper::OpenId;
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(orders));
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(products));

    // Starts at a value no commit count can have, so a callback that never ran cannot pass the
    // comparison with before.
    int64_t commitsAtGrant = -1;
    bool listedAtGrant = false;
    // Replaces the fixture's callback and looks at the device store from inside the delivery: the
    // grant has been set, but it must not be committed yet, and the order must still be listed.
    IAPManager::Inst()->SetRestoreCallBack([&](Product* p) {
        restored.push_back(p->definition.id);
        engine::PlayerPrefs::SetInt("granted", 60);
        commitsAtGrant = engine::PlayerPrefs::Store().commits();
        listedAtGrant = engine::PlayerPrefs::HasKey(orders);
        return true;
    });
    // Sign-in and the order have already caused commits of their own, so the count is taken here,
    // right before the restore.
    int64_t before = engine::PlayerPrefs::Store().commits();
    std::optional<bool> result;
    IAPManager::Inst()->RestoreTransactions([&](bool ok) { result = ok; });
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(restored, std::vector<std::string>{"diamond60"});
    EXPECT_EQ(commitsAtGrant, before) << "the grant is not committed on its own";
    EXPECT_TRUE(listedAtGrant);
    // Two commits would mean a moment at which the grant is stored and the order still listed, or
    // the reverse.
    EXPECT_EQ(engine::PlayerPrefs::Store().commits(), before + 1) << "grant and both lists: one commit";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("granted"), 60);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(orders));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(products));
}

}  // namespace
}  // namespace NorraModules
