// Start and Stop of the local server: a Stop right after Start returns, and open connections (idle
// kept-alive ones, or a client that sent half a request) do not hold Stop for httplib's time-outs.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "server_test_util.h"

namespace kitchen_server::testing {
namespace {

using Clock = std::chrono::steady_clock;

ServerOptions QuietOptions(const TempDir& dir) {
    ServerOptions o;
    o.dataDir = (dir.path() / "data").string();
    o.log = [](std::string_view) {};
    return o;
}

// Runs Stop on another thread so a hang fails the test instead of stalling the run.
std::chrono::milliseconds TimedStop(LocalServer& server) {
    auto start = Clock::now();
    auto done = std::async(std::launch::async, [&] { server.Stop(); });
    if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "Stop did not return within 10 s";
        std::abort();  // the server thread still runs; nothing sane can follow
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// A plain TCP client on 127.0.0.1 that the test drives byte by byte.
struct RawClient {
    int fd = -1;
    explicit RawClient(uint16_t port) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~RawClient() {
        if (fd >= 0) ::close(fd);
    }
    bool Send(std::string_view s) const { return ::send(fd, s.data(), s.size(), MSG_NOSIGNAL) == ssize_t(s.size()); }
};

TEST(ServerLifecycle, StopRightAfterStartReturnsPromptly) {
    TempDir dir;
    LocalServer server(QuietOptions(dir));
    std::chrono::milliseconds worst{0};
    for (int i = 0; i < 100; ++i) {
        std::string error;
        ASSERT_TRUE(server.Start(&error)) << "round " << i << ": " << error;
        EXPECT_TRUE(server.running());
        worst = std::max(worst, TimedStop(server));
        EXPECT_FALSE(server.running());
    }
    EXPECT_LT(worst.count(), 500) << "slowest Stop";
    // Still usable after all that.
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(Http(server.BaseUrl() + "/health", "", {.method = "GET"}).body, "ok");
    server.Stop();
}

TEST(ServerLifecycle, OpenConnectionsDoNotHoldStop) {
    TempDir dir;
    LocalServer server(QuietOptions(dir));
    ASSERT_TRUE(server.Start());
    // A kept-alive connection after one answered request, one connected but silent, and one that
    // sent half a request line.
    RawClient kept(server.port()), silent(server.port()), half(server.port());
    ASSERT_GE(kept.fd, 0);
    ASSERT_GE(silent.fd, 0);
    ASSERT_GE(half.fd, 0);
    ASSERT_TRUE(kept.Send("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    char buf[512];
    ASSERT_GT(::recv(kept.fd, buf, sizeof buf, 0), 0);  // the reply arrived; the connection stays open
    ASSERT_TRUE(half.Send("GET /hea"));

    auto took = TimedStop(server);
    EXPECT_LT(took.count(), 500) << "Stop waited on open connections";
    EXPECT_FALSE(server.running());
}

}  // namespace
}  // namespace kitchen_server::testing
