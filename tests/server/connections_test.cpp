// How the local server treats its connections: replies leave without waiting for the client's
// acknowledgement, and many kept-alive clients at once do not queue behind each other.
#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "server_test_util.h"

namespace kitchen_server::testing {
namespace {

ServerOptions QuietOptions(const TempDir& dir) {
    ServerOptions o;
    o.dataDir = (dir.path() / "data").string();
    o.log = [](std::string_view) {};
    return o;
}

// A kept-alive client on 127.0.0.1 that sends raw requests and reads whole replies.
struct KeptAliveClient {
    int fd = -1;
    uint16_t localPort = 0;
    explicit KeptAliveClient(uint16_t port) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(fd);
            fd = -1;
            return;
        }
        sockaddr_in self{};
        socklen_t len = sizeof self;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&self), &len);
        localPort = ntohs(self.sin_port);
    }
    ~KeptAliveClient() {
        if (fd >= 0) ::close(fd);
    }
    bool SendHealth() const {
        static constexpr std::string_view req = "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        return ::send(fd, req.data(), req.size(), MSG_NOSIGNAL) == ssize_t(req.size());
    }
    // Reads until the "ok" body of a /health reply has arrived, or the wait ends.
    bool ReadHealthReply(std::chrono::milliseconds wait) const {
        std::string got;
        auto until = std::chrono::steady_clock::now() + wait;
        while (got.find("\r\n\r\nok") == std::string::npos) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
            char buf[512];
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return false;
            got.append(buf, static_cast<size_t>(n));
        }
        return true;
    }
    // The server has not closed the connection (nothing to read, no end of stream).
    bool StillOpen() const {
        char c;
        ssize_t n = ::recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT);
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
};

// The server's end of the connection from `clientPort`, in this process.
int ServerSideOf(uint16_t serverPort, uint16_t clientPort) {
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return -1;
    int found = -1;
    while (dirent* e = readdir(dir)) {
        int fd = std::atoi(e->d_name);
        sockaddr_in local{}, peer{};
        socklen_t ll = sizeof local, pl = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &ll) != 0 || local.sin_family != AF_INET) continue;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &pl) != 0) continue;
        if (ntohs(local.sin_port) == serverPort && ntohs(peer.sin_port) == clientPort) {
            found = fd;
            break;
        }
    }
    closedir(dir);
    return found;
}

TEST(ServerConnections, AcceptedSocketsSendWithoutWaitingForAcknowledgements) {
    TempDir dir;
    LocalServer server(QuietOptions(dir));
    ASSERT_TRUE(server.Start());
    KeptAliveClient client(server.port());
    ASSERT_GE(client.fd, 0);
    ASSERT_TRUE(client.SendHealth());
    ASSERT_TRUE(client.ReadHealthReply(std::chrono::seconds(5)));
    int serverSide = ServerSideOf(server.port(), client.localPort);
    ASSERT_GE(serverSide, 0);
    int noDelay = 0;
    socklen_t len = sizeof noDelay;
    ASSERT_EQ(::getsockopt(serverSide, IPPROTO_TCP, TCP_NODELAY, &noDelay, &len), 0);
    EXPECT_NE(noDelay, 0);
    server.Stop();
}

// Each kept-alive connection holds one of the server's workers while it idles. With fewer workers
// than clients, a further client would only be answered once an idle connection timed out and
// was closed; here it is answered while all of them are still open.
TEST(ServerConnections, FiftyKeptAliveClientsDoNotHoldBackAnother) {
    TempDir dir;
    LocalServer server(QuietOptions(dir));
    ASSERT_TRUE(server.Start());
    std::vector<std::unique_ptr<KeptAliveClient>> idle;
    for (int i = 0; i < 50; ++i) {
        idle.push_back(std::make_unique<KeptAliveClient>(server.port()));
        ASSERT_GE(idle.back()->fd, 0);
        ASSERT_TRUE(idle.back()->SendHealth());
    }
    for (auto& c : idle) ASSERT_TRUE(c->ReadHealthReply(std::chrono::seconds(5)));
    KeptAliveClient late(server.port());
    ASSERT_GE(late.fd, 0);
    ASSERT_TRUE(late.SendHealth());
    ASSERT_TRUE(late.ReadHealthReply(std::chrono::seconds(5)));
    int open = 0;
    for (auto& c : idle) open += c->StillOpen() ? 1 : 0;
    EXPECT_EQ(open, 50);
    server.Stop();
}

}  // namespace
}  // namespace kitchen_server::testing
