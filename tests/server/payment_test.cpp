// The payment server's requests over HTTP: sign-in codes, orders priced by the server, queries.
#include <gtest/gtest.h>

#include "server_test_util.h"

namespace kitchen_server::testing {
namespace {

class PaymentServer : public ServerFixture {
protected:
    // Replaces the base SetUp in order to start the server with the product tables, from which it
    // takes the prices that orders are checked against.
    void SetUp() override {
        ServerOptions o = Options();
        o.productTables = std::string(KITCHEN_SOURCE_DIR) + "/content/Configs";
        StartServer(o);
    }
    // Sends one payment request and returns the parsed reply. The HTTP status is not checked, so
    // the tests judge by the "code" in the body. EXPECT is used because a fatal ASSERT cannot be
    // used in a function that returns a value.
    nlohmann::ordered_json Pay(const std::string& request, const nlohmann::ordered_json& body) {
        HttpOptions opt;
        opt.method = "POST";
        opt.contentType = "application/json";  // as the game's payment requests
        auto r = Http(Url("/app-korvanda/") + request, body.dump(), opt);
        EXPECT_TRUE(r.ok());
        return Json(r.body);
    }
    // Hides the two-argument game Login inside this fixture: here a login trades a sign-in code
    // for an open id and a uid.
    nlohmann::ordered_json Login(const std::string& code) {
        return Pay("appLogin", {{"code", code}, {"version", "1.0.0"}, {"os", "android"}});
    }
};

// A code is an account name, a dot and a one-time part. The open id belongs to the account, so a
// new code for acct1 gives the same one. acct2 may reuse the one-time part of acct1's code,
// because single use applies to the whole code.
TEST_F(PaymentServer, CodesAreSingleUseAndAnAccountKeepsItsOpenId) {
    auto first = Login("acct1.0123456789abcdef");
    ASSERT_TRUE(first.contains("open_id")) << first.dump();
    EXPECT_EQ(first["uid"], 100001);
    auto reused = Login("acct1.0123456789abcdef");
    EXPECT_FALSE(reused.contains("open_id"));
    EXPECT_EQ(reused["code"], 40163);
    auto again = Login("acct1.fedcba9876543210");
    EXPECT_EQ(again["open_id"], first["open_id"]);
    auto other = Login("acct2.fedcba9876543210");
    EXPECT_NE(other["open_id"], first["open_id"]);
    EXPECT_EQ(other["uid"], 100002);
    // Refused for their form: empty, no dot, too short after the dot, and characters not allowed
    // in the account name. The error differs from the one for a code already used.
    for (const char* bad : {"", "nodot", "x.short", "bad char!.0123456789abcdef"})
        EXPECT_EQ(Login(bad)["code"], 40029) << bad;
}

TEST_F(PaymentServer, OrdersArePricedByTheServerAndBelongToTheirPlayer) {
    auto user = Login("acct1.0123456789abcdef");
    std::string openId = user["open_id"];
    int64_t uid = user["uid"];
    auto order = [&](const std::string& product, int64_t amount, int64_t forUid) {
        return Pay("appCreateOrder", {{"open_id", openId}, {"uid", forUid}, {"product_id", product}, {"amount", amount},
                                      {"os", "android"}});
    };
    // The client's amount must equal the table price exactly: diamond60 costs 600, so both 1 and
    // 60000 are refused with 4. Unknown goods give 3, and a uid that does not belong to the open
    // id gives 2.
    struct Case {
        const char* product;
        int64_t amount, uid;
        int code;
    } cases[] = {
        {"diamond60", 600, uid, 0},     {"diamond60", 1, uid, 4},       {"diamond60", 60000, uid, 4},
        {"diamond300", 3000, uid, 0},   {"no-such-goods", 600, uid, 3}, {"diamond60", 600, uid + 1, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(order(c.product, c.amount, c.uid)["code"], c.code) << c.product << c.amount;
    auto made = order("diamond60", 600, uid);
    std::string id = made["order_id"];
    for (const char* k : {"prepayId", "partnerId", "nonceStr", "timeStamp", "sign"})
        EXPECT_FALSE(made[k].get<std::string>().empty()) << k;
    auto mine = Pay("queryOrder", {{"open_id", openId}, {"order_id", id}});
    EXPECT_EQ(mine["status"], PaymentService::kNotPaid);
    EXPECT_EQ(mine["product_id"], "diamond60");
    // Another open id learns nothing about the order, not even its status.
    auto theirs = Pay("queryOrder", {{"open_id", "o-someone-else"}, {"order_id", id}});
    EXPECT_FALSE(theirs.contains("status"));
    // Only the stand-in app's confirmation with the order's own sign pays it.
    EXPECT_EQ(Pay("standin/pay", {{"prepayId", made["prepayId"]}, {"sign", "forged"}})["code"], 6);
    EXPECT_EQ(Pay("standin/pay", {{"prepayId", made["prepayId"]}, {"sign", made["sign"]}})["code"], 0);
    EXPECT_EQ(Pay("queryOrder", {{"open_id", openId}, {"order_id", id}})["status"], PaymentService::kPaid);
}

TEST_F(PaymentServer, FreeTextsAreCappedAndNothingOverACapIsStored) {
    auto user = Login("acct1.0123456789abcdef");
    std::string openId = user["open_id"];
    int64_t uid = user["uid"];
    // The caps are inclusive: a text of exactly the limit is accepted and one byte more is
    // refused.
    struct Case {
        const char* field;
        size_t bytes;
        int code;
    } cases[] = {
        {"title", PaymentService::kMaxTitleBytes, 0}, {"title", PaymentService::kMaxTitleBytes + 1, 400},
        {"title", 3'000'000, 400},                    {"desc", PaymentService::kMaxDescBytes, 0},
        {"desc", PaymentService::kMaxDescBytes + 1, 400}, {"os", PaymentService::kMaxOsBytes, 0},
        {"os", PaymentService::kMaxOsBytes + 1, 400},
    };
    for (const Case& c : cases) {
        nlohmann::ordered_json body{{"open_id", openId}, {"uid", uid}, {"product_id", "diamond60"}, {"amount", 600},
                                    {"os", "android"}};
        // Overwrites "os", which the body already has, and adds "title" or "desc".
        body[c.field] = std::string(c.bytes, 'x');
        auto reply = Pay("appCreateOrder", body);
        EXPECT_EQ(reply["code"], c.code) << c.field << " " << c.bytes << " " << reply.dump().substr(0, 200);
        // A refused order must not hand out an order id.
        EXPECT_EQ(reply.contains("order_id"), c.code == 0) << c.field << " " << c.bytes;
    }
    // A sign-in code is stored to be used once: a long one is refused before it is kept.
    EXPECT_EQ(Login("acct9." + std::string(PaymentService::kMaxCodeBytes, 'a'))["code"], 40029);
}

TEST_F(PaymentServer, ABodyOverTheLimitIsRefusedInTheProtocolsForm) {
    // The server from SetUp has to be stopped and destroyed before a second one starts with other
    // options. The product tables are set again because Options() does not include them, and the
    // final order needs them.
    server->Stop();
    server.reset();
    ServerOptions o = Options();
    o.productTables = std::string(KITCHEN_SOURCE_DIR) + "/content/Configs";
    o.maxBodyBytes = 2048;
    StartServer(o);
    auto user = Login("acct1.0123456789abcdef");
    ASSERT_TRUE(user.contains("open_id")) << user.dump();
    // Padding in a field the server does not read: only the size is over.
    nlohmann::ordered_json big{{"open_id", user["open_id"]}, {"uid", user["uid"]}, {"product_id", "diamond60"},
                               {"amount", 600}, {"pad", std::string(4096, 'p')}};
    auto reply = Pay("appCreateOrder", big);
    // The size error arrives as an ordinary JSON reply with "code" and "msg", so the client can
    // read it like any other refusal.
    EXPECT_EQ(reply["code"], 413);
    EXPECT_EQ(reply["msg"], "请求内容过大");
    big.erase("pad");
    // The same order without the padding goes through, so the size alone was the reason for the
    // refusal.
    EXPECT_EQ(Pay("appCreateOrder", big)["code"], 0);
}

TEST_F(PaymentServer, ProductTablesGiveGoodsIdsAndPricesInFen) {
    auto products = PaymentService::LoadProductTables(std::string(KITCHEN_SOURCE_DIR) + "/content/Configs", nullptr);
    // Fatal if missing, because operator[] below would otherwise insert an empty product and hide
    // the cause.
    ASSERT_TRUE(products.count("diamond60"));
    EXPECT_EQ(products["diamond60"].amount, 600);
    EXPECT_EQ(products["diamond1280"].amount, 12800);
    std::string error;
    // A missing folder gives an empty table and an error text, not an exception. The call above
    // shows that the error pointer may be null.
    EXPECT_TRUE(PaymentService::LoadProductTables("/no/such/folder", &error).empty());
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace kitchen_server::testing
