// The local server under 50 clients at once, each on its own kept-alive connection, sending its
// next request as soon as the last reply is in (a closed loop). One iteration is 50 × 40 requests;
// the counters give the latency of single requests over all iterations (p50, p99, max, in ms)
// and the requests per second of wall time. A request counts as done only when its reply is a 200
// whose body carries no error ("error":null; "ok" for health). Each upload sends a document of its
// own; the reply must hand that document back, and after each iteration every client's last
// acknowledged upload is read back from the store (a login), outside the measured time.
//
//   health   the plain baseline: GET /health (the HTTP stack alone)
//   GetTime  a function request that reads nothing (form, envelope)
//   Login    a returning player's login: a store read and the player's document in the reply
//   Upload   a save upload: a durable store write
//
// Run with --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true to interleave.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/function_service.h"
#include "server/local_server.h"

namespace {

constexpr int kClients = 50;
constexpr int kRequestsEach = 40;

struct Folder {
    std::string path;
    Folder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kitchen-server-bench-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// A minimal HTTP/1.1 client on one kept-alive connection: the timed part is the server's.
// A reply that closes the connection makes the next request open a new one, as a browser or curl
// would; that connect is part of the next request's time.
class Connection {
public:
    explicit Connection(uint16_t port) : port_(port) { Open(); }
    ~Connection() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    // The body of the last reply.
    std::string_view body() const {
        return bodyAt_ <= buf_.size() ? std::string_view(buf_).substr(bodyAt_) : std::string_view();
    }

    // Sends one request and reads its whole reply; false on any failure or a status other than 200.
    bool RoundTrip(const std::string& request) {
        // A kept-alive connection the server closed while it idled fails before any reply byte:
        // one more try on a new connection.
        bool reused = fd_ >= 0;
        if (Once(request)) return true;
        if (!reused || !buf_.empty()) return false;
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        return Once(request);
    }

private:
    bool Once(const std::string& request) {
        if (fd_ < 0 && !Open()) return false;
        if (::send(fd_, request.data(), request.size(), MSG_NOSIGNAL) != ssize_t(request.size())) return false;
        buf_.clear();
        size_t headerEnd = std::string::npos;
        size_t length = 0;
        bool closes = false;
        for (;;) {
            char chunk[16 * 1024];
            ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
            if (n <= 0) return false;
            buf_.append(chunk, static_cast<size_t>(n));
            if (headerEnd == std::string::npos) {
                headerEnd = buf_.find("\r\n\r\n");
                if (headerEnd == std::string::npos) continue;
                if (buf_.compare(0, 12, "HTTP/1.1 200") != 0) return false;
                size_t at = buf_.find("Content-Length: ");
                if (at == std::string::npos || at > headerEnd) return false;
                length = std::strtoul(buf_.c_str() + at + 16, nullptr, 10);
                size_t close = buf_.find("Connection: close");
                closes = close != std::string::npos && close < headerEnd;
            }
            if (buf_.size() >= headerEnd + 4 + length) break;
        }
        bodyAt_ = headerEnd + 4;
        buf_.resize(headerEnd + 4 + length);
        if (closes) {
            ::close(fd_);
            fd_ = -1;
        }
        return true;
    }

    bool Open() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port_);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
        return fd_ >= 0;
    }

    uint16_t port_;
    int fd_ = -1;
    std::string buf_;
    size_t bodyAt_ = std::string::npos;
};

// A reply without an error: the function services put "error":null in every answer.
bool Answered(std::string_view body, bool health) {
    return health ? body == "ok" : body.find("\"error\":null") != std::string_view::npos;
}

std::string Put(const std::string& path, const std::string& body) {
    return "PUT " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string Common(const std::string& id, const std::string& kind) {
    return "_id=" + id + "&openId=&release=1&platform=android&version=3.8.0&type=" + kind;
}

// The request each client sends, by the benchmark's argument.
enum Kind { Health, GetTime, Login, Upload };

// The save document of a client's n-th upload: each one differs, so a read-back tells them apart.
std::string UploadDocument(const std::string& id, int64_t n) {
    std::string items = std::to_string(n) + "-" + std::string(2000, 'A');
    return "{\"_id\":\"" + id + "\",\"openId\":null,\"newArchive\":false,\"PB_GameItems\":\"" + items + "\"}";
}

std::string RequestFor(Kind kind, const std::string& id, int64_t n = 0) {
    switch (kind) {
        case Health:
            return "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        case GetTime:
            return Put(kitchen_server::kToolsPath, Common(id, "GetTime"));
        case Login:
            return Put(kitchen_server::kGamePath, Common(id, "Login"));
        case Upload:
            return Put(kitchen_server::kGamePath, Common(id, "UploadData") + "&data=" + UploadDocument(id, n));
    }
    return {};
}

void BM_FiftyClients(benchmark::State& state) {
    const Kind kind = static_cast<Kind>(state.range(0));
    Folder dir;
    kitchen_server::ServerOptions options;
    options.dataDir = dir.path;
    options.log = [](std::string_view) {};
    kitchen_server::LocalServer server(options);
    if (!server.Start()) {
        state.SkipWithError("the local server did not start");
        return;
    }
    // Each client is a returning player with a record of its own.
    std::vector<std::string> requests, ids;
    for (int c = 0; c < kClients; ++c) {
        std::string id = "bench-player-" + std::to_string(c);
        ids.push_back(id);
        Connection setup(server.port());
        if (!setup.ok() || !setup.RoundTrip(Put(kitchen_server::kGamePath, Common(id, "Login")))) {
            state.SkipWithError("a player could not be made");
            return;
        }
        requests.push_back(RequestFor(kind, id));
    }
    std::vector<std::unique_ptr<Connection>> connections;
    for (int c = 0; c < kClients; ++c) connections.push_back(std::make_unique<Connection>(server.port()));

    std::vector<double> latencies;  // ms, of every request in every iteration
    latencies.reserve(static_cast<size_t>(kClients) * kRequestsEach * 64);
    double wallSeconds = 0;
    int64_t requestCount = 0;
    std::atomic<bool> failed{false};
    std::vector<int64_t> uploads(kClients, 0);        // each client's uploads so far
    std::vector<std::string> lastAcked(kClients);    // and the document of its last acknowledged one
    for (auto _ : state) {
        std::vector<std::vector<double>> perClient(kClients);
        std::atomic<int> ready{0};
        std::atomic<bool> go{false};
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c) {
            clients.emplace_back([&, c] {
                auto& mine = perClient[static_cast<size_t>(c)];
                mine.reserve(kRequestsEach);
                ++ready;
                while (!go.load()) std::this_thread::yield();
                const auto at = static_cast<size_t>(c);
                Connection& conn = *connections[at];
                for (int i = 0; i < kRequestsEach; ++i) {
                    std::string doc;
                    if (kind == Upload) {
                        doc = UploadDocument(ids[at], ++uploads[at]);
                        requests[at] = RequestFor(kind, ids[at], uploads[at]);
                    }
                    auto t0 = std::chrono::steady_clock::now();
                    if (!conn.RoundTrip(requests[at]) || !Answered(conn.body(), kind == Health) ||
                        (kind == Upload && conn.body().find(doc) == std::string_view::npos)) {
                        failed = true;
                        return;
                    }
                    if (kind == Upload) lastAcked[at] = std::move(doc);
                    mine.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                                       .count());
                }
            });
        }
        while (ready.load() < kClients) std::this_thread::yield();
        auto start = std::chrono::steady_clock::now();
        go = true;
        for (auto& t : clients) t.join();
        double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(took);
        wallSeconds += took;
        for (auto& v : perClient) latencies.insert(latencies.end(), v.begin(), v.end());
        requestCount += kClients * kRequestsEach;
        if (failed) {
            state.SkipWithError("a request failed or its reply carried an error");
            break;
        }
        if (kind == Upload) {
            // Every acknowledged upload is what the store hands back.
            bool stored = true;
            for (int c = 0; c < kClients && stored; ++c) {
                const auto at = static_cast<size_t>(c);
                Connection& conn = *connections[at];
                stored = conn.RoundTrip(RequestFor(Login, ids[at])) && Answered(conn.body(), false) &&
                         conn.body().find(lastAcked[at]) != std::string_view::npos;
            }
            if (!stored) {
                state.SkipWithError("an acknowledged upload did not read back");
                break;
            }
        }
    }
    connections.clear();
    server.Stop();
    if (latencies.empty()) return;
    std::sort(latencies.begin(), latencies.end());
    auto at = [&](double q) { return latencies[std::min(latencies.size() - 1, static_cast<size_t>(q * latencies.size()))]; };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = latencies.back();
    state.counters["req_per_s"] = static_cast<double>(requestCount) / wallSeconds;
}
BENCHMARK(BM_FiftyClients)
    ->ArgName("kind")
    ->Arg(Health)
    ->Arg(GetTime)
    ->Arg(Login)
    ->Arg(Upload)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace
