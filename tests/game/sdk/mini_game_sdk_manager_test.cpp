// The mini-game facade: parked requests and their answers, the payments that refuse, the subscribe
// reply and the callback ids.
#include "game/sdk/mini_game_sdk_manager.h"

#include <gtest/gtest.h>
#include "support/test_base.h"

#include "engine/core/runtime.h"
#include "engine/core/resets.h"
#include "tests/game/core/test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

using M = MiniGameSDKManager;

// Gives each test its own runtime, a log capture and a record of which callbacks ran with what
// text.
class MiniGameTest : public kitchen_test::Test {
protected:
    void SetUp() override { rt.CreateScene("Test"); }
    void TearDown() override { engine::Resets::ResetAll(); }  // while the runtime still runs
    // Goes through Instance(), so the tests that ask HasInstance() do so before they call this.
    std::map<std::string, OptionBase>& Options() { return MiniGameSDKManagerHandler::Instance()->OptionList(); }
    // Builds a platform answer as the handler receives it. The result travels as a string, so a
    // JSON result has to be dumped before it is passed in.
    std::string Answer(const std::string& id, const std::string& type, const std::string& res) {
        return nlohmann::json{{"callbackId", id}, {"type", type}, {"res", res}}.dump();
    }
    engine::Runtime rt;
    kitchen_test::LogCapture log;
    std::vector<std::string> calls;
    // The callback writes into the fixture and must not outlive it. The tag tells the success
    // callback from the fail one, as in "info:" and "info-fail:".
    M::StringCallback Record(const std::string& tag) {
        return [this, tag](const std::string& res) { calls.push_back(tag + ":" + res); };
    }
};

// Parks four requests and answers them in different ways. An answer removes its entry whatever its
// type, so a repeated answer finds nothing to run.
TEST_F(MiniGameTest, RequestsParkUnderFreshIdsAndAnAnswerRunsItsCallbackOnce) {
    M::GetWXUserInfo(Record("info"), Record("info-fail"));
    // Read straight after the request, because the next request replaces the last id.
    std::string info = MiniGameSDKManagerHandler::Instance()->lastCallbackId();
    M::CheckWxSession(Record("session"), Record("session-fail"));
    std::string session = MiniGameSDKManagerHandler::Instance()->lastCallbackId();
    M::LoginToServer(Record("login"));
    std::string login = MiniGameSDKManagerHandler::Instance()->lastCallbackId();
    M::RequestMsgSecCheck(M::SceneType::Comment, "你好", Record("check"), Record("check-fail"));
    std::string check = MiniGameSDKManagerHandler::Instance()->lastCallbackId();
    EXPECT_EQ(Options().size(), 4u);
    EXPECT_NE(info, session);
    EXPECT_TRUE(calls.empty()) << "nothing answers on this platform";

    auto* h = MiniGameSDKManagerHandler::Instance();
    h->CallbackDispose(Answer(info, "success", "{\"nickName\":\"a\"}"));
    h->CallbackDispose(Answer(info, "success", "again"));
    h->CallbackDispose(Answer(session, "fail", "expired"));
    // A type that is neither success nor fail runs no callback but still uses up the entry, unlike
    // the unknown id in the next line, which touches nothing.
    h->CallbackDispose(Answer(check, "timeout", "x"));
    h->CallbackDispose(Answer("9.75", "success", "nobody"));
    EXPECT_EQ(calls, (std::vector<std::string>{"info:{\"nickName\":\"a\"}", "session-fail:expired"}));
    EXPECT_EQ(Options().size(), 1u) << "answered and unknown-type entries are removed; the login waits";
    EXPECT_TRUE(Options().count(login));

    // The login was parked with a success callback alone. Its failure is dropped without a call,
    // and the entry is removed all the same.
    h->CallbackDispose(Answer(login, "fail", "no fail callback"));
    EXPECT_TRUE(Options().empty());
    EXPECT_EQ(calls.size(), 2u);

    h->CallbackDispose("");
    h->CallbackDispose("not json");
    EXPECT_TRUE(log.Contains("JS回调消息为空"));
    // One error each for the empty and the unreadable message; the repeated, unknown and odd
    // answers above logged none.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
}

// Checks the two ways a payment ends here, silence or a refusal, and that neither runs the success
// callback.
TEST_F(MiniGameTest, PaymentsNeverSucceedHere) {
    M::Pay(6, "T-1", Record("pay"), Record("pay-fail"));
    EXPECT_TRUE(calls.empty()) << "Pay answers nothing";
    M::RequestMidasPayment(6, "T-2", Record("midas"), Record("midas-fail"));
    EXPECT_EQ(calls, std::vector<std::string>{"midas-fail:平台不支持"}) << "refused at once, never reported paid";
    M::ReportAdImpEvent(M::ADType::rewarded, "r1");
    EXPECT_FALSE(MiniGameSDKManagerHandler::HasInstance()) << "these three never make the handler";
    // Unlike the three calls before it, this one creates the handler.
    M::ConfigRangers("u1");
    EXPECT_TRUE(MiniGameSDKManagerHandler::HasInstance());

    // Has no fail callback. The call both returns the order text and parks the option, so one
    // entry is waiting afterwards.
    OptionBase option{Record("cs"), nullptr};
    std::string text = MiniGameSDKManagerHandler::Instance()->PayForCustomerServiceConversation(
        "充值", 6, "gold_60", "60金币", "ext", option);
    EXPECT_EQ(text, "sku=gold_60&amount=6&sku_name=60金币&extension=ext");
    EXPECT_EQ(Options().size(), 1u);
}

// Feeds replies straight to OnSubscribeReply, without a parked request. Success passes on the
// template's enum value, failure the name of the subscribe type.
TEST_F(MiniGameTest, ASubscribeReplySucceedsOnlyForASubscribedMatchingTemplate) {
    const std::string signIn = M::Name(M::SubscribeMes::tmplSignIn_00000000000000000000000000000000);
    struct Case {
        const char* what;
        std::string reply;
        std::string result;
    };
    // The first reply has its match in second place, so the search must go past a foreign entry.
    // An empty reply fails with an empty text, while an unreadable one fails with the type's name
    // like a refusal.
    const Case cases[] = {
        {"subscribed to its template",
         nlohmann::json::array({{{"tpl_id", "other"}, {"is_subscribe", true}}, {{"tpl_id", signIn}, {"is_subscribe", true}}})
             .dump(),
         "success:0"},
        {"its template not subscribed", nlohmann::json::array({{{"tpl_id", signIn}, {"is_subscribe", false}}}).dump(),
         "fail:SignIn"},
        {"another template only", nlohmann::json::array({{{"tpl_id", "other"}, {"is_subscribe", true}}}).dump(),
         "fail:SignIn"},
        {"an empty array", "[]", "fail:SignIn"},
        {"an empty reply", "", "fail:"},
        {"an unreadable reply", "{oops", "fail:SignIn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        M::OnSubscribeReply(
            M::SubscribeMesType::SignIn, c.reply,
            [this](M::SubscribeMes m) { calls.push_back("success:" + std::to_string(static_cast<int>(m))); },
            Record("fail"));
        // Comparing the whole list also shows that exactly one of the two callbacks ran, and once.
        EXPECT_EQ(calls, std::vector<std::string>{c.result});
    }
    // Missing callbacks are skipped.
    M::OnSubscribeReply(M::SubscribeMesType::Power, "[]", nullptr, nullptr);
}

// Covers the whole path: the request logs itself and parks a handler, and the platform's answer
// then passes through the reply check to the caller's callback.
TEST_F(MiniGameTest, ASubscribeRequestParksItsAnswerHandler) {
    std::vector<M::SubscribeMes> got;
    M::RequestSubscribeMessage(M::SubscribeMesType::PassCard, [&got](M::SubscribeMes m) { got.push_back(m); },
                               Record("fail"));
    EXPECT_TRUE(log.Contains("订阅PassCard模板消息通知"));
    EXPECT_TRUE(log.Contains("SDK_RequestSubscribeMessage"));
    auto* h = MiniGameSDKManagerHandler::Instance();
    std::string id = h->lastCallbackId();
    std::string tpl = M::Name(M::SubscribeMes::tmplPassCard_000000000000000000000000000000);
    h->CallbackDispose(Answer(id, "success", nlohmann::json::array({{{"tpl_id", tpl}, {"is_subscribe", true}}}).dump()));
    EXPECT_EQ(got, std::vector<M::SubscribeMes>{M::SubscribeMes::tmplPassCard_000000000000000000000000000000});
    // The names are used as template ids, so each of the four must keep a length of 43 or 44
    // characters.
    for (int i = 0; i < 4; ++i) {
        size_t n = M::Name(static_cast<M::SubscribeMes>(i)).size();
        EXPECT_TRUE(n == 43 || n == 44) << i;
    }
}

// An id is a running count plus a random fraction, moved on until the map doesn't hold it.
TEST_F(MiniGameTest, CallbackIdsCountUpPastTakenKeys) {
    // Fixes the fraction at 0.5 so that the ids can be written out: 0.5, then 1.5, then 2.5.
    GameRandom::scriptedFloat = [](float, float) { return 0.5f; };
    std::map<std::string, int> map;
    EXPECT_EQ(MiniGameSDKManagerHandler::GetCallbackId(map), "0.5");
    map["1.5"] = 1;
    // The count lives outside the map: 0.5 was never stored, yet the second call doesn't offer it
    // again.
    EXPECT_EQ(MiniGameSDKManagerHandler::GetCallbackId(map), "2.5") << "1.5 is taken, so the count goes on";
    // Back to real random fractions; the ids of two requests in a row must differ with these as
    // well.
    GameRandom::scriptedFloat = nullptr;
    M::GetWXUserInfo(nullptr);
    std::string a = MiniGameSDKManagerHandler::Instance()->lastCallbackId();
    M::GetWXUserInfo(nullptr);
    EXPECT_NE(MiniGameSDKManagerHandler::Instance()->lastCallbackId(), a);
}

// Covers event reports with a map, with JSON and with no data, then two calls that take no
// callback. They create the handler but park nothing, since no answer is expected.
TEST_F(MiniGameTest, EventReportsGoNowhereButMakeTheHandler) {
    std::map<std::string, nlohmann::json> param{{"level", 3}};
    M::DotEvent("level_up", &param);
    M::DotEvent("open", nlohmann::json{{"k", "v"}});
    M::DotEvent("plain");
    M::OreyunPayment("t", 6.0f, "r");
    M::OpenCustomerServiceConversation();
    EXPECT_TRUE(MiniGameSDKManagerHandler::HasInstance());
    EXPECT_TRUE(Options().empty());
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
