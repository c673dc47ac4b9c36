/*
 * Checks how NetWorkManager sends requests and reports their end: each one must settle through
 * exactly one callback, however many attempts it took. PutAndWait starts a request, steps the
 * Runtime until a callback has run, and then steps a few more frames to catch a second one.
 * Replies come from a scripted recording server, from a port where nothing listens, or from the
 * local game server with injected faults. The sender is a component on a GameObject, so its
 * lifetime is tested as well.
 */
#include "shell/net_work_manager.h"

#include "server/local_server.h"
#include "shell_test_support.h"

using Tolmek_Main::NetWorkManager;
using Answer = shell_test::RecordingServer::Answer;

namespace {

// Holds counts instead of flags so that a callback that runs twice shows up as 2; text is what the
// latest callback received.
struct Outcome {
    int successes = 0, failures = 0;
    std::string text;
};

class NetWorkManagerTest : public shell_test::ShellTest {
protected:
    // Sends one Put and runs frames until it has settled.
    Outcome PutAndWait(const std::string& url, const std::string& body, int retries) {
        // Both callbacks write into this local by reference, which is why the request has to
        // settle before the function returns.
        Outcome o;
        NetWorkManager::Put(
            url, body,
            [&o](const std::string& t) {
                ++o.successes;
                o.text = t;
            },
            [&o](const std::string& t) {
                ++o.failures;
                o.text = t;
            },
            retries);
        EXPECT_TRUE(shell_test::PumpUntil(rt, [&] { return o.successes + o.failures > 0; }, Busy, 0.02f));
        rt.RunFrames(5, 0.02f);  // nothing more arrives later
        return o;
    }
    static bool Busy() { return NetWorkManager::Instance()->pendingCount() > 0; }
    engine::Runtime rt;
};

TEST_F(NetWorkManagerTest, RetriesAtOnceAndCallsExactlyOneCallback) {
    // retries counts the attempts after the first, so 3 allows four in all. Success is judged by
    // the HTTP exchange alone: an error envelope with status 200 and a 302 with a body both reach
    // the success callback on the first attempt, and the caller has to read the envelope itself.
    struct Case {
        const char* name;
        std::vector<Answer> script;
        int retries;
        int successes, failures;
        size_t attempts;
        std::string text;  // reply text, or a part of the error text
    } cases[] = {
        {"third attempt succeeds", {{500, "a"}, {503, "b"}, {200, "third"}}, 3, 1, 0, 3, "third"},
        {"all four fail", {{500, "x"}}, 3, 0, 1, 4, "500"},
        {"an error envelope is a success here",
         {{200, R"({"error":{"mErrorCode":10002,"mErrorMsg":"bad"},"data":""})"}}, 3, 1, 0, 1, "10002"},
        {"no retries", {{404, "gone"}}, 0, 0, 1, 1, "404"},
        {"redirect status below 400 with a body", {{302, "moved"}}, 3, 1, 0, 1, "moved"},
    };
    for (auto& c : cases) {
        // A new server for each case starts the request count at zero, so Count() is the number of
        // attempts of this case alone.
        shell_test::RecordingServer server;
        server.Script(c.script);
        Outcome o = PutAndWait(server.BaseUrl() + "/Pimsel_Ondral", "a=1", c.retries);
        EXPECT_EQ(o.successes, c.successes) << c.name;
        EXPECT_EQ(o.failures, c.failures) << c.name;
        EXPECT_EQ(server.Count(), c.attempts) << c.name;
        EXPECT_NE(o.text.find(c.text), std::string::npos) << c.name << ": " << o.text;
    }
}

TEST_F(NetWorkManagerTest, PutSendsTheFormAndPostSendsJson) {
    shell_test::RecordingServer server;
    server.Script({{200, "ok"}});
    Outcome o = PutAndWait(server.BaseUrl() + "/Tools", "_id=&type=GetTime", 3);
    ASSERT_EQ(o.successes, 1);
    int posted = 0;
    // No failure callback is given here; a failed post would show only as posted never reaching 1.
    NetWorkManager::Post(server.BaseUrl() + "/x", R"({"k":"中"})", [&](const std::string&) { ++posted; }, nullptr, 3);
    ASSERT_TRUE(shell_test::PumpUntil(rt, [&] { return posted == 1; }, Busy));
    auto reqs = server.Requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].method, "PUT");
    EXPECT_EQ(reqs[0].path, "/Tools");
    EXPECT_EQ(reqs[0].body, "_id=&type=GetTime");
    EXPECT_EQ(reqs[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(reqs[0].expect, "");  // no 100-continue handshake
    EXPECT_EQ(reqs[1].method, "POST");
    EXPECT_EQ(reqs[1].body, R"({"k":"中"})");
    EXPECT_EQ(reqs[1].contentType, "application/json");
}

TEST_F(NetWorkManagerTest, RefusedConnectionFailsOnceAfterFourAttempts) {
    uint16_t port = shell_test::FreePort();
    Outcome o = PutAndWait("http://127.0.0.1:" + std::to_string(port) + "/Pimsel_Ondral", "a=1", 3);
    EXPECT_EQ(o.successes, 0);
    EXPECT_EQ(o.failures, 1);
    EXPECT_FALSE(o.text.empty());
}

TEST_F(NetWorkManagerTest, ErrorEnvelopeFromTheLocalServerReachesSuccess) {
    kitchen_server::LocalServer server({.dataDir = dir + "/server"});
    ASSERT_TRUE(server.Start());
    kitchen_server::FaultRule rule;
    rule.kind = "GetTime";
    rule.fault.type = kitchen_server::FaultType::ErrorEnvelope;
    rule.fault.code = 10002;
    server.Faults().Add(rule);
    // The fault serves one request only, as the normal reply to the second Put shows. Finding
    // 10002 here therefore also proves there was no retry, since a second attempt would have
    // received the normal reply.
    Outcome o = PutAndWait(server.BaseUrl() + "/Tools", Tolmek_Main::GameConfig::Common() + "&type=GetTime", 3);
    EXPECT_EQ(o.successes, 1);
    EXPECT_NE(o.text.find("10002"), std::string::npos);
    Outcome ok = PutAndWait(server.BaseUrl() + "/Tools", Tolmek_Main::GameConfig::Common() + "&type=GetTime", 3);
    EXPECT_EQ(ok.successes, 1);
    EXPECT_NE(ok.text.find("\"data\""), std::string::npos);
}

TEST_F(NetWorkManagerTest, RequestsInFlightFailOnceWhenTheSenderGoesAway) {
    kitchen_server::LocalServer server({.dataDir = dir + "/server"});
    ASSERT_TRUE(server.Start());
    kitchen_server::FaultRule rule;
    rule.kind = "*";
    // A count of -1 keeps the rule in force for every request until Clear(), so both requests stay
    // unanswered.
    rule.count = -1;
    rule.fault.type = kitchen_server::FaultType::Stall;
    server.Faults().Add(rule);
    int succeeded = 0, failed = 0;
    for (int i = 0; i < 2; ++i)
        NetWorkManager::Put(server.BaseUrl() + "/Tools", "type=GetTime", [&](const std::string&) { ++succeeded; },
                            [&](const std::string&) { ++failed; }, 3);
    rt.RunFrames(3, 0.02f);
    // Kept in a variable because the sender is about to be destroyed, and a later request gets a
    // new one.
    NetWorkManager* first = NetWorkManager::Instance();
    EXPECT_EQ(first->pendingCount(), 2u);
    EXPECT_EQ(first->gameObject()->name, "NetWorkManager");
    // The stalled server never answers, so the two failures below can come only from the sender's
    // destruction. The three retries left to each request are not used: each fails once.
    engine::Object::Destroy(first->gameObject());
    rt.RunFrames(2, 0.02f);
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(succeeded, 0);
    server.Faults().Clear();
    // The next request makes a new sender.
    Outcome o = PutAndWait(server.BaseUrl() + "/Tools", "type=GetTime", 0);
    EXPECT_EQ(o.successes, 1);
    // Still 2 after more frames and a new sender: the old requests neither report again nor move
    // over to it.
    EXPECT_EQ(failed, 2);
    // And a scene change does not end it.
    NetWorkManager* second = NetWorkManager::Instance();
    // The sender's object lives in a scene other than the active one, so replacing the active
    // scene does not take it along.
    EXPECT_NE(second->gameObject()->scene(), rt.activeScene());
}

}  // namespace
