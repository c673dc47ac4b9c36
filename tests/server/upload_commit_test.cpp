// Uploads over HTTP while the store's writer holds a group in its commit: each client is answered
// after the commit with what happened to its own save, and stopping the server meanwhile still
// answers every upload it took.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "server_test_util.h"

namespace kitchen_server::testing {
namespace {

class UploadCommits : public ServerFixture {};

// True once nothing listens on the port any more (within a few seconds).
bool WaitUntilNotListening(uint16_t port) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bool refused = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0;
        ::close(fd);
        if (refused) return true;
        std::this_thread::yield();
    }
    return false;
}

// The n field marks which save is stored: SaveOf("P1", 1) gives
// {"_id":"P1","newArchive":false,"n":1}. The test seeds every player with n 0 and races uploads
// with n 1.
std::string SaveOf(const std::string& id, int n) {
    return "{\"_id\":\"" + id + "\",\"newArchive\":false,\"n\":" + std::to_string(n) + "}";
}

TEST_F(UploadCommits, EveryWaitingUploadIsAnsweredWithItsGroupsOutcome) {
    struct Case {
        const char* name;
        bool commitPasses;
        bool stopWhileQueued;
    };
    for (const Case& c : {Case{"a failed commit", false, false}, Case{"a stop while uploads wait", true, true}}) {
        SCOPED_TRACE(c.name);
        if (!server->running()) StartServer();
        constexpr int kClients = 4;
        std::vector<std::string> ids;
        for (int i = 0; i < kClients; ++i) {
            ids.push_back(NewPlayer());
            // Stored before the gate is attached, so every player has a known n of 0 to fall back
            // to when the commit fails, and these saves do not count among the gate's groups.
            ASSERT_EQ(Json(Game(Common(ids.back(), "", "UploadData") + "&data=" + SaveOf(ids.back(), 0)).body)["error"],
                      nullptr);
        }
        CommitGate gate(c.commitPasses);
        gate.Attach(server->GetStore());
        // Sized up front so that each thread writes its own element and the vector never
        // reallocates; the joins below come before any read.
        std::vector<HttpResult> replies(kClients);
        std::vector<std::thread> clients;
        auto upload = [&](int i) {
            // The index is captured by copy because it is a parameter that ends when upload
            // returns; what is captured by reference lives until the joins.
            clients.emplace_back([&, i] {
                const std::string& id = ids[static_cast<size_t>(i)];
                replies[static_cast<size_t>(i)] = Game(Common(id, "", "UploadData") + "&data=" + SaveOf(id, 1));
            });
        };
        upload(0);
        // The first upload must be alone in its commit before the others start. Otherwise some
        // could join its group and the sizes would not be 1 and 3.
        ASSERT_TRUE(gate.WaitForCommit(1));
        for (int i = 1; i < kClients; ++i) upload(i);
        ASSERT_TRUE(WaitForQueuedSaves(server->GetStore(), kClients - 1));
        std::thread stopper;
        if (c.stopWhileQueued) {
            uint16_t port = server->port();
            stopper = std::thread([&] { server->Stop(); });
            // Once the port is closed the stop is under way, with three saves still queued behind
            // the held commit. Opening the gate earlier could let them finish before the stop
            // began.
            ASSERT_TRUE(WaitUntilNotListening(port));
        }
        // Must come before the joins: the clients wait for the held commit, so joining first would
        // never return.
        gate.Open();
        for (auto& t : clients) t.join();
        if (stopper.joinable()) stopper.join();
        server->GetStore().SetSaveCommitCheck(nullptr);

        EXPECT_EQ(gate.Groups(), (std::vector<size_t>{1, kClients - 1}));
        for (int i = 0; i < kClients; ++i) {
            const HttpResult& r = replies[static_cast<size_t>(i)];
            ASSERT_TRUE(r.ok()) << i << " " << curl_easy_strerror(r.code);
            EXPECT_EQ(r.status, 200) << i;
            auto reply = Json(r.body);
            if (c.commitPasses) {
                EXPECT_EQ(reply["error"], nullptr) << r.body;
                EXPECT_EQ(reply["data"]["n"], 1) << r.body;
            } else {
                // A failed commit still travels as HTTP 200; only the error inside the reply tells
                // the client that its save was not kept.
                EXPECT_EQ(ErrorMsg(reply), "服务器繁忙，请稍后再试") << r.body;
                EXPECT_EQ(reply["data"], nullptr) << r.body;
            }
        }
        // What each answer said is what the next login reads.
        if (!server->running()) StartServer();
        for (const std::string& id : ids) EXPECT_EQ(Login(id, "")["_data"]["n"], c.commitPasses ? 1 : 0) << id;
    }
}

}  // namespace
}  // namespace kitchen_server::testing
