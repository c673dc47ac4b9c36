#pragma once
// The local function server: one HTTP(S) server on 127.0.0.1 that answers the game's function
// requests, serves downloadable content, and lets tests inject failures. Usable in-process (tests)
// and from apps/localserver.
//
//   LocalServer server({.dataDir = dir});
//   server.Start(&error);          // port 0 picks a free port
//   server.port(); server.BaseUrl();
//   server.Faults().Add({...});
//   server.Stop();
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/faults.h"
#include "server/function_service.h"
#include "server/payment_service.h"
#include "server/store.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace kitchen_server {

struct TlsMaterial {
    std::string certPem;  // the server certificate (optionally followed by its chain)
    std::string keyPem;
};

struct ServerOptions {
    uint16_t port = 0;       // 0: any free port
    std::string dataDir;     // the store lives here ("server.sqlite"); created when missing
    std::string contentDir;  // <contentDir>/<appVersion>/...; empty: no content served
    std::optional<TlsMaterial> tls;
    bool admin = false;  // the /admin endpoints (fault steering for tests)
    size_t maxBodyBytes = 4 * 1024 * 1024;
    std::string productTables;  // the game's configuration tables: the payment server's goods and prices
    // How long a request (head and body) may take to arrive, from its connection's accept or the
    // previous reply on it; a slower one has its connection closed. 0 turns the bound off.
    double requestArrivalSeconds = 5;
    Clock clock;                                // default: the system clock
    std::function<void(std::string_view)> log;  // default: standard error; lines never hold bodies
};

class LocalServer {
public:
    explicit LocalServer(ServerOptions options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Opens the store and starts listening; returns false with an error text on failure.
    bool Start(std::string* error = nullptr);
    // Releases stalled requests, stops listening and waits for the server thread. Idempotent.
    void Stop();
    bool running() const;
    uint16_t port() const;
    // "http://127.0.0.1:<port>" (or https).
    std::string BaseUrl() const;

    FaultPlan& Faults() { return faults_; }
    // Valid between Start and destruction.
    FunctionService& Functions();
    PaymentService& Payments();
    Store& GetStore();

    // Test clock control (also reachable through /admin/clock): a fixed time, or an offset added to
    // the base clock. Reset clears both.
    void SetFixedTime(int64_t ms);
    void SetTimeOffset(int64_t ms);
    void ResetTime();
    int64_t Now() const;

private:
    // Answers the request with an injected fault, if one is due for its kind.
    bool ApplyFault(const std::string& kind, const httplib::Request& req, httplib::Response& res);
    void AddFunctionRoutes(httplib::Server& http);
    void AddContentRoutes(httplib::Server& http);
    void AddPaymentRoutes(httplib::Server& http);
    void AddAdminRoutes(httplib::Server& http);

    struct Impl;
    ServerOptions options_;
    FaultPlan faults_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kitchen_server
