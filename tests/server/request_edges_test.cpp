// The server's edges: large form bodies, request values in the log, slow clients.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "server/log_text.h"
#include "server_test_util.h"

namespace kitchen_server::testing {
namespace {

using json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

// A save document of about `size` bytes: one long Base64-like record text full of '+' and '/'.
std::string SaveOfSize(const std::string& id, size_t size) {
    json d;
    d["_id"] = id;
    d["openId"] = "wx-big";
    d["newArchive"] = true;
    std::string text;
    text.reserve(size);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Stops at size - 80 characters, leaving room for the other members, which take 64 bytes plus
    // the id. A size of 2000 gives 1920 characters; 80 or less gives none. As 7 and 64 share no
    // factor, each run of 64 steps uses the whole alphabet, and i / 64 shifts the next run by one:
    // i = 0 gives 'A', i = 64 gives 'B'.
    for (size_t i = 0; text.size() + 80 < size; ++i) text += alphabet[(i * 7 + i / 64) % 64];
    d["PB_MergeData"] = text;
    return d.dump();
}

class LargeBodies : public ServerFixture {
protected:
    // 262144 bytes, small enough to test both sides of the limit quickly. The cases below derive
    // their sizes from it, so they follow if it changes.
    static constexpr size_t kMaxBody = 256 * 1024;
    void SetUp() override {
        auto o = Options();
        o.maxBodyBytes = kMaxBody;
        StartServer(o);
    }
};

// There are two stages of refusal. A body just over the limit gets the error envelope with HTTP
// 200, while one over four times the limit gets status 413 with the same envelope.
TEST_F(LargeBodies, FormBodiesUpToTheLimitReachTheHandler) {
    std::string id = NewPlayer("wx-big");
    struct Case {
        const char* what;
        size_t saveSize;
        long status;          // HTTP status
        const char* message;  // error envelope's message; empty: stored
    } cases[] = {
        {"a small save", 2000, 200, ""},
        {"a save of 7.3 KB (over the library's 8 KB form limit with the form fields)", 7300, 200, ""},
        {"a save just over 8 KB", 8193, 200, ""},
        {"a save of 200 KB", 200 * 1024, 200, ""},
        {"a body over the limit", kMaxBody + 100, 200, "请求内容过大"},
        {"a body over four times the limit", 4 * kMaxBody + 8192, 413, "请求内容过大"},
    };
    for (const auto& c : cases) {
        std::string doc = SaveOfSize(id, c.saveSize);
        auto r = Game(Common(id, "", "UploadData") + "&openId=wx-big&data=" + doc);
        ASSERT_TRUE(r.ok()) << c.what;
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(ErrorMsg(Json(r.body)), c.message) << c.what << ": " << r.body.substr(0, 200);
        auto stored = server->GetStore().FindPlayer(id);
        ASSERT_TRUE(stored);
        if (!*c.message) {
            EXPECT_EQ(stored->save, doc) << c.what;
        } else {
            // After a refusal the player must still hold the save from the last accepted case.
            EXPECT_NE(stored->save, doc) << c.what;
        }
    }
}

class LoggedLines : public ServerFixture {
protected:
    void SetUp() override {
        auto o = Options();
        // The server may log from several threads at once, hence the lock. The line is copied
        // because a string_view does not own its text.
        o.log = [this](std::string_view line) {
            std::lock_guard lock(mutex);
            lines.emplace_back(line);
        };
        StartServer(o);
    }
    // Returns a copy made under the lock, so a test can walk through it while the server goes on
    // logging.
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex);
        return lines;
    }
    std::mutex mutex;
    std::vector<std::string> lines;
};

TEST(LogSafe, EscapesControlCharactersAndCuts) {
    // The third input needs an explicit length of 10, since it contains a zero byte that would end
    // a C string after "a". Backslashes are doubled so that an escaped "\n" differs from one typed
    // literally. The three dots come on top of the limit: "abcdef" cut at 3 gives "abc...". Text
    // in UTF-8 passes unchanged.
    struct Case {
        std::string in;
        size_t limit;
        std::string out;
    } cases[] = {
        {"Login", 64, "Login"},
        {"Login\r\n[kitchen-server] PUT /Tools GetTime -> 200", 64,
         "Login\\r\\n[kitchen-server] PUT /Tools GetTime -> 200"},
        {std::string("a\0b\x1b[31m\x7f\\", 10), 64, "a\\x00b\\x1b[31m\\x7f\\\\"},
        {"\t", 64, "\\t"},
        {"abcdef", 3, "abc..."},
        {"中文", 64, "中文"},
    };
    for (const auto& c : cases) EXPECT_EQ(LogSafe(c.in, c.limit), c.out);
}

TEST_F(LoggedLines, AForgedKindStaysOnItsOwnLine) {
    // The rule has a count of 1, so the first request below uses it up and the second goes on to
    // the handler. That way both logging paths see the forged kind.
    server->Faults().Add({.kind = "Login\r\n[kitchen-server] PUT /Tools GetTime -> 200", .count = 1});
    const std::string forged = "Login\r\n[kitchen-server] PUT /Tools GetTime -> 200";
    Game(Common("", "", forged));  // the fault rule and the handler both log the kind
    Game(Common("", "", forged));
    int withKind = 0;
    for (const auto& line : Lines()) {
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        // Looks for the escaped form, with backslashes as visible characters. The raw line breaks
        // are ruled out by the check before it.
        if (line.find("Login\\r\\n") != std::string::npos) ++withKind;
    }
    EXPECT_GE(withKind, 3);
}

// A raw client connection to the server.
class RawClient {
public:
    explicit RawClient(int port) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~RawClient() { close(fd_); }
    bool connected() const { return connected_; }
    // MSG_NOSIGNAL matters here: the server closes these connections while the test is still
    // writing, and without the flag the resulting SIGPIPE would end the test process.
    bool Send(std::string_view bytes) { return send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }
    // True once the server has closed the connection (waits at most `limit`).
    bool ClosedWithin(std::chrono::milliseconds limit) {
        auto end = Clock::now() + limit;
        char buf[512];
        while (Clock::now() < end) {
            pollfd p{fd_, POLLIN, 0};
            // The time left can round down to 0 or turn negative, and poll takes a negative
            // time-out as "wait forever", so the call below uses at least 1 ms.
            int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
            if (poll(&p, 1, std::max(left, 1)) <= 0) continue;
            ssize_t n = recv(fd_, buf, sizeof buf, MSG_DONTWAIT);
            // A result of 0 is an orderly close, and an error such as a reset counts as closed
            // too. Received bytes are dropped and the loop goes on, so a reply sent just before
            // the close does not confuse the result.
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return true;
        }
        return false;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

class SlowClients : public LoggedLines {
protected:
    void SetUp() override {
        auto o = Options();
        // 400 ms for a whole request to arrive, the figure that the log line checked at the end
        // repeats.
        o.requestArrivalSeconds = 0.4;
        o.log = [this](std::string_view line) {
            std::lock_guard lock(mutex);
            lines.emplace_back(line);
        };
        StartServer(o);
    }
};

TEST_F(SlowClients, ClientsThatTrickleTheirRequestDoNotHoldTheWorkers) {
    // Forty trickling clients, more than the workers: each sends one more byte of its request every 100 ms,
    // which a per-read time-out never ends.
    const std::string head = "PUT /Pimsel_Ondral HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
    // Held by pointer so that the growing vector moves pointers, not clients: copying a client and
    // destroying the original would close its descriptor.
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 40; ++i) {
        slow.push_back(std::make_unique<RawClient>(server->port()));
        ASSERT_TRUE(slow.back()->connected());
    }
    // One that sends its head at once and then trickles its body.
    auto slowBody = std::make_unique<RawClient>(server->port());
    // Announces 1000 body bytes but sends 4. At one byte every 100 ms the rest would take well
    // over a minute, so only the arrival limit can end it.
    ASSERT_TRUE(slowBody->Send(
        "PUT /Pimsel_Ondral HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: 1000\r\n\r\n_id="));
    std::atomic<bool> stop{false};
    std::thread trickle([&] {
        for (size_t i = 0; !stop; ++i) {
            // Past the end of the head, the last character is repeated. The header line therefore
            // never ends and the request never completes.
            for (auto& c : slow) c->Send(std::string(1, head[std::min(i, head.size() - 1)]));
            slowBody->Send("x");
            std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the clients' pace, not the test's
        }
    });

    auto start = Clock::now();
    HttpOptions get;
    get.method = "GET";
    // Longer than the 2500 ms allowed below, so a slow answer shows up as a measured delay and not
    // merely as a client time-out.
    get.timeoutMs = 4000;
    auto health = Http(Url("/health"), "", get);
    auto waited = Clock::now() - start;
    // From the start of the thread to its join the checks are EXPECT, not ASSERT: a fatal return
    // would destroy a thread that can still be joined, which terminates the program.
    EXPECT_TRUE(health.ok()) << curl_easy_strerror(health.code);
    EXPECT_EQ(health.body, "ok");
    EXPECT_LT(waited, std::chrono::milliseconds(2500));

    // The first and the last client stand for the forty; the third check covers the request that
    // stalled in its body.
    EXPECT_TRUE(slow.front()->ClosedWithin(std::chrono::milliseconds(2000)));
    EXPECT_TRUE(slow.back()->ClosedWithin(std::chrono::milliseconds(2000)));
    EXPECT_TRUE(slowBody->ClosedWithin(std::chrono::milliseconds(2000)));
    stop = true;
    // Joined before the clients and the stop flag go out of scope, since the thread uses both.
    trickle.join();

    // A request that arrives in time is answered as ever, a large one included.
    std::string id = NewPlayer("wx-after");
    auto r = Game(Common(id, "", "UploadData") + "&openId=wx-after&data=" + SaveOfSize(id, 300 * 1024));
    EXPECT_TRUE(Json(r.body)["error"].is_null()) << r.body.substr(0, 200);
    int closedLines = 0;
    for (const auto& line : Lines())
        if (line.find("did not arrive within 400 ms; connection closed") != std::string::npos) ++closedLines;
    // Forty clients stuck in the head and one in the body make 41.
    EXPECT_GE(closedLines, 41);
}

}  // namespace
}  // namespace kitchen_server::testing
