// Injected failures, in-process and through the admin endpoint.
#include "server/faults.h"

#include <chrono>
#include <future>

#include "server_test_util.h"

namespace kitchen_server::testing {
namespace {

// Fault rules are put straight into the running server and then met by real requests. GetTime
// serves as the probe because its healthy reply is known exactly: the fixture's fixed time.
class Faults : public ServerFixture {
protected:
    HttpResult GetTime(const HttpOptions& opt = {}) {
        return Http(Url("/Tools"), Common("", "", "GetTime"), opt);
    }
    // The order of the checks matters: a body that is not JSON has no members to look up, so
    // is_object has to come before the lookups. The time is compared as text because the reply
    // carries it as a string.
    static bool IsTimeReply(const HttpResult& r) {
        auto j = Json(r.body);
        return r.ok() && r.status == 200 && j.is_object() && j["error"].is_null() &&
               j["data"] == std::to_string(kFixedNow);
    }
    void AddRule(const std::string& kind, int count, Fault fault) {
        server->Faults().Add({kind, count, fault});
    }
};

TEST_F(Faults, EachFaultFailsTheFirstRequestThenStepsAside) {
    // The faults below are filled in by position: type, envelope code, message, HTTP status, stall
    // time. Fields left out keep their defaults.
    struct Case {
        const char* what;
        Fault fault;
        std::function<void(const HttpResult&)> check;
    };
    const Case cases[] = {
        {"error envelope",
         {FaultType::ErrorEnvelope, 10000, "超时了"},
         [](const HttpResult& r) {
             auto j = Json(r.body);
             EXPECT_EQ(r.status, 200);
             EXPECT_EQ(j["error"]["mErrorCode"], 10000);
             EXPECT_EQ(j["error"]["mErrorMsg"], "超时了");
             EXPECT_TRUE(j["data"].is_null());
         }},
        {"status",
         {FaultType::HttpStatus, 0, "", 503},
         [](const HttpResult& r) {
             EXPECT_TRUE(r.ok());
             EXPECT_EQ(r.status, 503);
         }},
        {"closed connection",
         {FaultType::CloseConnection},
         [](const HttpResult& r) {
             EXPECT_FALSE(r.ok());
             // No status line arrived, so the status stays 0.
             EXPECT_EQ(r.status, 0);
         }},
        {"garbage",
         {FaultType::GarbageJson},
         [](const HttpResult& r) {
             EXPECT_EQ(r.status, 200);
             EXPECT_TRUE(Json(r.body).is_discarded()) << r.body;
         }},
        {"redirect",
         {FaultType::Redirect},
         [](const HttpResult& r) { EXPECT_TRUE(IsTimeReply(r)) << "a followed redirect is answered"; }},
        {"short stall",
         {FaultType::Stall, 0, "", 0, 50},
         [](const HttpResult& r) { EXPECT_TRUE(IsTimeReply(r)) << "a stall only delays"; }},
    };
    // Each round adds a rule with a count of 1: the first request meets the fault, the second gets
    // the normal time. The rule list must then be empty, so a spent rule is removed rather than
    // kept at zero, and no round affects the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AddRule("GetTime", 1, c.fault);
        c.check(GetTime());
        EXPECT_TRUE(IsTimeReply(GetTime()));
        EXPECT_TRUE(server->Faults().Rules().empty());
    }
}

TEST_F(Faults, RulesMatchTheirKindAndCount) {
    // The Login below must not use up this rule, so both of its hits are left for the two GetTime
    // calls.
    AddRule("GetTime", 2, {FaultType::HttpStatus, 0, "", 500});
    EXPECT_EQ(Login("", "")["error"], nullptr);  // another kind passes
    EXPECT_EQ(GetTime().status, 500);
    EXPECT_EQ(GetTime().status, 500);
    EXPECT_TRUE(IsTimeReply(GetTime()));

    // "*" matches any kind and -1 never runs out, so only Clear ends this rule. It has no message,
    // and the reply shows the server's own text instead.
    AddRule("*", -1, {FaultType::ErrorEnvelope, 10002});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Json(GetTime().body)["error"]["mErrorMsg"], "服务器错误");
    server->Faults().Clear();
    EXPECT_TRUE(IsTimeReply(GetTime()));
    // Two hits from the first rule and three from the second make 5. Requests that passed
    // untouched are not counted, and Clear does not reset the number.
    EXPECT_EQ(server->Faults().Hits(), 5);
}

// A faulted login still carries cloudConfig with the server's time beside the error, so a client
// that reads those fields finds them in a failed reply too.
TEST_F(Faults, LoginErrorEnvelopeKeepsThePlayerRecordShape) {
    AddRule("Login", 1, {FaultType::ErrorEnvelope, 10004, ""});
    auto reply = Login("", "");
    EXPECT_EQ(reply["error"]["mErrorCode"], 10004);
    EXPECT_FALSE(ErrorMsg(reply).empty()) << "an empty message would read as success";
    EXPECT_EQ(reply["cloudConfig"]["serverTime"].get<int64_t>(), kFixedNow);
    EXPECT_EQ(server->GetStore().PlayerCount(), 0) << "a failed request makes no player";
}

TEST_F(Faults, FailedUploadsStoreNothing) {
    std::string id = NewPlayer();
    const Fault faults[] = {{FaultType::ErrorEnvelope},
                            {FaultType::HttpStatus, 0, "", 500},
                            {FaultType::CloseConnection},
                            {FaultType::GarbageJson}};
    // The same player goes through all four rounds, so a save stored in one would still be there
    // in the next. The upload's reply is ignored because each fault looks different to the client;
    // what counts is that the store was not touched, even when the client gets status 200 with
    // garbage.
    for (const auto& f : faults) {
        AddRule("UploadData", 1, f);
        Game(Common(id, "", "UploadData") + "&openId=o&data={\"_id\":\"" + id + "\"}");
        EXPECT_FALSE(server->GetStore().FindPlayer(id)->save.has_value()) << FaultTypeName(f.type);
    }
}

TEST_F(Faults, StallOutlastsAClientTimeOutAndStopReleasesIt) {
    AddRule("GetTime", 1, {FaultType::Stall});  // no limit: until cleared or stopped
    HttpOptions quick;
    // Far shorter than the stall, which has no end of its own, so the client gives up first.
    quick.timeoutMs = 300;
    auto r = GetTime(quick);
    EXPECT_EQ(r.code, CURLE_OPERATION_TIMEDOUT);

    // The timed-out request used up the first rule, so the second stall needs its own.
    AddRule("GetTime", 1, {FaultType::Stall});
    // Runs on another thread because the call blocks for as long as the server holds the reply.
    auto pending = std::async(std::launch::async, [&] { return GetTime(); });
    // The stalled request holds its reply until the server stops, which must not wait for it.
    while (server->Faults().Hits() < 2) std::this_thread::yield();
    // The clock starts only after the second hit, one for each stall, so the request is known to
    // be held when Stop is called.
    auto started = std::chrono::steady_clock::now();
    server->Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    auto late = pending.get();
    // A stall ended by Stop does not turn into a normal answer, unlike one ended by Clear in the
    // next test.
    EXPECT_FALSE(IsTimeReply(late));
}

TEST_F(Faults, ClearReleasesAStalledRequest) {
    AddRule("GetTime", 1, {FaultType::Stall});
    auto pending = std::async(std::launch::async, [&] { return GetTime(); });
    while (server->Faults().Hits() < 1) std::this_thread::yield();
    // Clear has to wake the held request as well as drop the rules. Called before the hit was
    // seen, it would merely remove the rule, and the test would pass without any stall.
    server->Faults().Clear();
    EXPECT_TRUE(IsTimeReply(pending.get()));
}

TEST_F(Faults, AdminEndpointSteersFaults) {
    auto admin = [&](const std::string& method, const std::string& body) {
        HttpOptions o;
        o.method = method;
        return Http(Url("/admin/faults"), body, o);
    };
    // One POST adds both rules and the listing keeps their order, so index 1 below is the Login
    // rule.
    auto added = admin("POST", R"([{"kind":"GetTime","count":1,"fault":"status","status":502},
                                   {"kind":"Login","count":-1,"fault":"error","code":10004,"message":"封号"}])");
    EXPECT_EQ(added.status, 200) << added.body;
    auto listed = Json(admin("GET", "").body);
    ASSERT_EQ(listed["rules"].size(), 2u);
    EXPECT_EQ(listed["rules"][1]["code"], 10004);

    EXPECT_EQ(GetTime().status, 502);
    EXPECT_EQ(ErrorMsg(Login("", "")), "封号");
    // The Login rule has a count of -1, so the next login succeeds only because DELETE removed it.
    EXPECT_EQ(admin("DELETE", "").status, 200);
    EXPECT_TRUE(Login("", "")["error"].is_null());

    // Apart from the first, these are valid JSON that fails on its content: no fault named, an
    // unknown fault, 200 as a failure status, a count of 0 and an empty kind.
    const char* bad[] = {"not json",
                         R"({"kind":"Login"})",
                         R"({"fault":"explode"})",
                         R"({"fault":"status","status":200})",
                         R"({"fault":"error","count":0})",
                         R"({"fault":"error","kind":""})"};
    for (const char* b : bad) {
        auto r = admin("POST", b);
        EXPECT_EQ(r.status, 400) << b;
        EXPECT_FALSE(Json(r.body)["error"].get<std::string>().empty()) << b;
    }
    // The earlier rules are gone by now, so anything left here would come from a refused body.
    EXPECT_TRUE(server->Faults().Rules().empty());

    // The clock and the remote configuration are steered the same way.
    HttpOptions post;
    post.method = "POST";
    // Takes effect at once: the next GetTime returns "42" instead of the fixture's fixed time.
    EXPECT_EQ(Http(Url("/admin/clock"), R"({"fixedMs":42})", post).status, 200);
    EXPECT_EQ(Json(GetTime().body)["data"], "42");
    EXPECT_EQ(Http(Url("/admin/cloudconfig"), R"({"updateType":2})", post).status, 200);
    EXPECT_EQ(Login("", "")["cloudConfig"]["updateType"], 2);
    EXPECT_EQ(Http(Url("/admin/giftcodes"), R"({"giftCode":"G1","rewards":["1001:5"]})", post).status, 200);
    EXPECT_EQ(server->GetStore().FindGiftCode("G1")->rewards, std::vector<std::string>{"1001:5"});
    // A reward has to look like "1001:5"; a text without that form refuses the code.
    EXPECT_EQ(Http(Url("/admin/giftcodes"), R"({"giftCode":"G2","rewards":["oops"]})", post).status, 400);
}

TEST_F(Faults, AdminEndpointIsOffUnlessAsked) {
    // The fixture's server runs with the admin endpoint on, so it has to be replaced by one
    // started without it.
    server->Stop();
    auto options = Options();
    options.admin = false;
    StartServer(options);
    HttpOptions post;
    post.method = "POST";
    EXPECT_EQ(Http(Url("/admin/faults"), R"({"fault":"close"})", post).status, 404);
    EXPECT_TRUE(server->Faults().Rules().empty());
}

TEST(FaultRuleJson, RoundTrips) {
    // The fields get distinct values so that two swapped ones would show. The comparison is
    // between JSON texts, so it covers the fields that FaultRuleToJson writes.
    FaultRule rule{"FindUser", 3, {FaultType::Redirect, 1, "m", 418, 7, "b", "/elsewhere"}};
    std::string error;
    auto back = FaultRuleFromJson(FaultRuleToJson(rule), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(FaultRuleToJson(*back), FaultRuleToJson(rule));
}

}  // namespace
}  // namespace kitchen_server::testing
