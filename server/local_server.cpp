#include "server/local_server.h"

#include <dirent.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/socket.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>

#include "server/arrival_watch.h"
#include "server/content_service.h"
#include "server/gift_codes.h"
#include "server/log_text.h"
#include "server/worker_pool.h"

namespace kitchen_server {

namespace {

constexpr const char* kJsonType = "application/json; charset=utf-8";
constexpr size_t kRequestsPerConnection = 10000;

std::string DefaultFaultMessage(int code) {
    switch (code) {
        case ServerCode::OverTime:
            return "请求超时";
        case ServerCode::NotInitialized:
            return "服务未初始化";
        case ServerCode::Error:
            return "服务器错误";
        case 10004:
            return "账号状态异常，请联系客服";
        default:
            return "服务器错误（" + std::to_string(code) + "）";
    }
}

// The connection a request came in on, found by its two loopback ports. httplib does not hand the
// socket to handlers, and a dropped connection has to be dropped before any reply byte is written.
int FindConnection(int localPort, int remotePort) {
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return -1;
    int found = -1;
    while (dirent* e = readdir(dir)) {
        char* end = nullptr;
        long fd = std::strtol(e->d_name, &end, 10);
        if (end == e->d_name || *end != '\0') continue;
        sockaddr_storage local{}, peer{};
        socklen_t ll = sizeof local, pl = sizeof peer;
        if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&local), &ll) != 0) continue;
        if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &pl) != 0) continue;
        auto portOf = [](const sockaddr_storage& a) -> int {
            if (a.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(a).sin_port);
            if (a.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(a).sin6_port);
            return -1;
        };
        if (portOf(local) == localPort && portOf(peer) == remotePort) {
            found = static_cast<int>(fd);
            break;
        }
    }
    closedir(dir);
    return found;
}

// Ends the reading side of every connection the server accepted on `port`, but those whose request
// is being answered (by the client's port). httplib's workers wait on an idle kept-alive connection
// for its time-out and on a half-sent request for the read time-out (seconds each), and the
// server's thread joins them all on stop; with the reading side shut, each wait ends at once.
// httplib writes no reply on a connection whose reading side is shut, so one being answered (an
// upload waiting for its commit, say) is left to finish: its worker ends it after the reply.
void EndConnectionReads(int port, const std::set<int>& answering) {
    for (const Accepted& c : AcceptedConnections(port))
        if (!answering.count(c.remotePort)) ::shutdown(c.fd, SHUT_RD);
}

// Byte ranges of a Range header brought inside a file of `size` bytes (RFC 9110 14.1.2): a suffix
// range of the last n bytes, an open end or an end past the file runs to the last byte. Ranges
// that start past the end are dropped; false when none is left.
bool FitRanges(httplib::Ranges& ranges, size_t size) {
    httplib::Ranges fitted;
    const auto last = static_cast<ssize_t>(size) - 1;
    for (auto [first, end] : ranges) {
        if (first < 0) {  // "-n": the last n bytes
            if (end <= 0 || size == 0) continue;
            first = std::max<ssize_t>(0, static_cast<ssize_t>(size) - end);
            end = last;
        } else {
            if (first > last) continue;
            if (end < 0 || end > last) end = last;
            if (end < first) continue;
        }
        fitted.emplace_back(first, end);
    }
    ranges = std::move(fitted);
    return !ranges.empty();
}

void DropConnection(const httplib::Request& req) {
    int fd = FindConnection(req.local_port, req.remote_port);
    // Only shut down: httplib closes the descriptor itself, and closing it here could hit a reused number.
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

}  // namespace

struct LocalServer::Impl {
    std::unique_ptr<Store> store;
    std::unique_ptr<FunctionService> functions;
    std::unique_ptr<PaymentService> payments;
    std::unique_ptr<httplib::Server> http;
    std::thread thread;
    std::future<void> listenDone;  // ready once the server thread has joined its workers
    std::atomic<bool> running{false};
    std::atomic<bool> listenEnded{false};
    int port = 0;
    bool tls = false;
    mutable std::mutex clockMutex;
    std::optional<int64_t> fixedTime;
    int64_t timeOffset = 0;
    std::mutex logMutex;
    std::unique_ptr<ArrivalWatch> arrival;
    std::mutex answeringMutex;
    std::set<int> answering;  // client ports of the requests being answered
};

LocalServer::LocalServer(ServerOptions options)
    : options_(std::move(options)), impl_(std::make_unique<Impl>()) {
    if (!options_.log) {
        options_.log = [this](std::string_view line) {
            std::lock_guard lock(impl_->logMutex);
            std::cerr << "[kitchen-server] " << line << std::endl;
        };
    }
}

LocalServer::~LocalServer() {
    Stop();
}

bool LocalServer::running() const {
    return impl_->running;
}
uint16_t LocalServer::port() const {
    return static_cast<uint16_t>(impl_->port);
}

std::string LocalServer::BaseUrl() const {
    return std::string(impl_->tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(impl_->port);
}

FunctionService& LocalServer::Functions() {
    return *impl_->functions;
}
PaymentService& LocalServer::Payments() {
    return *impl_->payments;
}
Store& LocalServer::GetStore() {
    return *impl_->store;
}

void LocalServer::SetFixedTime(int64_t ms) {
    std::lock_guard lock(impl_->clockMutex);
    impl_->fixedTime = ms;
}

void LocalServer::SetTimeOffset(int64_t ms) {
    std::lock_guard lock(impl_->clockMutex);
    impl_->fixedTime.reset();
    impl_->timeOffset = ms;
}

void LocalServer::ResetTime() {
    std::lock_guard lock(impl_->clockMutex);
    impl_->fixedTime.reset();
    impl_->timeOffset = 0;
}

int64_t LocalServer::Now() const {
    std::lock_guard lock(impl_->clockMutex);
    if (impl_->fixedTime) return *impl_->fixedTime;
    return (options_.clock ? options_.clock() : SystemMillis()) + impl_->timeOffset;
}

bool LocalServer::Start(std::string* error) {
    auto fail = [&](const std::string& text) {
        if (error) *error = text;
        impl_->http.reset();
        return false;
    };
    if (impl_->running) return fail("the server is already running");
    if (options_.dataDir.empty()) return fail("no data folder given");
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    if (ec) return fail("cannot create data folder " + options_.dataDir + ": " + ec.message());
    // A content folder that does not exist yet only means nothing to download (empty catalogues);
    // a path that names something else is a mistake.
    bool contentMissing = !options_.contentDir.empty() && !std::filesystem::exists(options_.contentDir, ec);
    if (!options_.contentDir.empty() && !contentMissing &&
        !std::filesystem::is_directory(options_.contentDir, ec))
        return fail("content folder " + options_.contentDir + " is not a folder");

    if (!impl_->store) {
        std::string storeError;
        impl_->store =
            Store::Open((std::filesystem::path(options_.dataDir) / "server.sqlite").string(), &storeError);
        if (!impl_->store) return fail(storeError);
        FunctionLimits limits;
        limits.maxBodyBytes = options_.maxBodyBytes;
        impl_->functions = std::make_unique<FunctionService>(
            *impl_->store, [this] { return Now(); }, limits);
        std::string productError;
        auto products = PaymentService::LoadProductTables(options_.productTables, &productError);
        if (!productError.empty()) return fail(productError);
        impl_->payments = PaymentService::Open((std::filesystem::path(options_.dataDir) / "server.sqlite").string(),
                                               [this] { return Now(); }, std::move(products), &storeError);
        if (!impl_->payments) return fail(storeError);
        impl_->payments->maxBodyBytes = options_.maxBodyBytes;
    }

    // A client that hangs up mid-reply must not kill the process.
    std::signal(SIGPIPE, SIG_IGN);

    if (options_.tls) {
        BIO* certBio =
            BIO_new_mem_buf(options_.tls->certPem.data(), static_cast<int>(options_.tls->certPem.size()));
        BIO* keyBio =
            BIO_new_mem_buf(options_.tls->keyPem.data(), static_cast<int>(options_.tls->keyPem.size()));
        X509* cert = certBio ? PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr) : nullptr;
        EVP_PKEY* key = keyBio ? PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr) : nullptr;
        BIO_free(certBio);
        BIO_free(keyBio);
        if (!cert || !key) {
            X509_free(cert);
            EVP_PKEY_free(key);
            return fail("the TLS certificate or key cannot be read (PEM expected)");
        }
        auto ssl = std::make_unique<httplib::SSLServer>(cert, key);
        X509_free(cert);
        EVP_PKEY_free(key);
        if (!ssl->is_valid()) return fail("the TLS certificate and key do not fit together");
        impl_->http = std::move(ssl);
        impl_->tls = true;
    } else {
        impl_->http = std::make_unique<httplib::Server>();
        impl_->tls = false;
    }

    httplib::Server& http = *impl_->http;
    // A worker for each open connection (see WorkerPool), so 50 or more clients kept alive at
    // once are all served.
    http.new_task_queue = [] { return new WorkerPool(8, 512); };
    // Replies go out as headers then body; without this the body of a reply on a kept-alive
    // connection waits for the client's delayed acknowledgement (tens of milliseconds). Accepted
    // sockets take the option from the listening one.
    http.set_tcp_nodelay(true);
    // Idle kept-alive connections hold a worker; a short wait keeps Stop quick.
    http.set_keep_alive_timeout(1);
    // httplib closes a kept-alive connection after five requests by default, and each client then
    // pays a new connect (and the server a new worker hand-over) on every fifth request. The idle
    // time-out above is what frees workers; the count only bounds one connection's run.
    http.set_keep_alive_max_count(kRequestsPerConnection);
    // Oversized bodies up to four times the limit still reach the handler and get an error
    // envelope; beyond that httplib refuses them (413, with an envelope from the error handler).
    http.set_payload_max_length(options_.maxBodyBytes * 4 + 4096);
    http.set_error_handler(
        httplib::Server::HandlerWithResponse([this](const httplib::Request&, httplib::Response& res) {
            if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            std::string message = res.status == 413 ? "请求内容过大" : "请求无效";
            Reply r = impl_->functions->ErrorReply("", ServerCode::Error, message);
            res.set_content(r.body, r.contentType);
            return httplib::Server::HandlerResponse::Handled;
        }));

    AddFunctionRoutes(http);
    AddContentRoutes(http);
    AddPaymentRoutes(http);
    http.Get("/health",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });

    if (options_.admin) AddAdminRoutes(http);

    // httplib listens with a backlog of 5: a burst of new clients overflows it, and each dropped
    // handshake costs the client a second before it tries again. The socket is kept here so its
    // backlog can be raised once it listens.
    int listening = -1;
    http.set_socket_options([&listening](socket_t sock) {
        httplib::default_socket_options(sock);
        listening = sock;
    });
    int bound = options_.port == 0 ? http.bind_to_any_port("127.0.0.1")
                                   : (http.bind_to_port("127.0.0.1", options_.port) ? options_.port : -1);
    http.set_socket_options(httplib::default_socket_options);
    if (bound > 0 && listening >= 0) ::listen(listening, SOMAXCONN);
    if (bound <= 0) {
        return fail(options_.port == 0
                        ? std::string("cannot listen on 127.0.0.1")
                        : "cannot listen on 127.0.0.1:" + std::to_string(options_.port) + " (port in use?)");
    }
    impl_->port = bound;
    if (options_.requestArrivalSeconds > 0) {
        impl_->arrival = std::make_unique<ArrivalWatch>(
            bound, std::chrono::milliseconds(static_cast<int64_t>(options_.requestArrivalSeconds * 1000)),
            options_.log);
    }
    // A request without a body has arrived once its head is read; one with a body has arrived
    // when its handler starts (ApplyFault, the first step of every service's handler). From its
    // head to its written reply a request is being answered, and Stop leaves its connection be.
    http.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        {
            std::lock_guard lock(impl_->answeringMutex);
            impl_->answering.insert(req.remote_port);
        }
        bool hasBody = req.has_header("Content-Length") ? req.get_header_value("Content-Length") != "0"
                                                        : req.has_header("Transfer-Encoding");
        if (!hasBody && impl_->arrival) impl_->arrival->Arrived(req.remote_port);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    http.set_logger([this](const httplib::Request& req, const httplib::Response&) {
        if (impl_->arrival) impl_->arrival->Replied(req.remote_port);
        std::lock_guard lock(impl_->answeringMutex);
        impl_->answering.erase(req.remote_port);
    });
    faults_.Reopen();
    impl_->running = true;
    impl_->listenEnded = false;
    std::promise<void> listenDone;
    impl_->listenDone = listenDone.get_future();
    impl_->thread = std::thread([this, done = std::move(listenDone)]() mutable {
        impl_->http->listen_after_bind();
        impl_->listenEnded = true;
        done.set_value();
    });
    // httplib's stop() does nothing until the accept loop runs, so a Stop right after Start would
    // leave the thread listening for ever: wait for the loop.
    while (!impl_->http->is_running() && !impl_->listenEnded)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    options_.log("listening on " + BaseUrl());
    if (contentMissing)
        options_.log("content folder " + options_.contentDir +
                     " does not exist (yet): every catalogue is empty");
    return true;
}

void LocalServer::Stop() {
    if (!impl_ || !impl_->http) return;
    impl_->running = false;
    faults_.Shutdown();
    impl_->http->stop();
    // A connection accepted in the instant before the listening socket closed can appear after a
    // pass, so repeat until the server thread has finished.
    if (impl_->listenDone.valid()) {
        auto answering = [this] {
            std::lock_guard lock(impl_->answeringMutex);
            return impl_->answering;
        };
        do EndConnectionReads(impl_->port, answering());
        while (impl_->listenDone.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready);
    }
    if (impl_->thread.joinable()) impl_->thread.join();
    impl_->arrival.reset();
    impl_->http.reset();
    options_.log("stopped");
}

bool LocalServer::ApplyFault(const std::string& kind, const httplib::Request& req, httplib::Response& res) {
    if (impl_->arrival) impl_->arrival->Arrived(req.remote_port);
    auto fault = faults_.Take(kind);
    if (!fault) return false;
    options_.log(std::string("fault ") + FaultTypeName(fault->type) + " on " + (kind.empty() ? "?" : LogSafe(kind)));
    switch (fault->type) {
        case FaultType::ErrorEnvelope: {
            std::string msg = fault->message.empty() ? DefaultFaultMessage(fault->code) : fault->message;
            Reply r = impl_->functions->ErrorReply(kind, fault->code, msg);
            res.set_content(r.body, r.contentType);
            return true;
        }
        case FaultType::HttpStatus:
            res.status = fault->status;
            res.set_content(
                fault->body.empty() ? "injected failure " + std::to_string(fault->status) : fault->body,
                "text/plain; charset=utf-8");
            return true;
        case FaultType::Stall:
            faults_.Stall(*fault);
            if (!impl_->running) {
                DropConnection(req);
                return true;
            }
            return false;  // answered normally after the delay
        case FaultType::CloseConnection:
            DropConnection(req);
            res.status = 500;
            res.set_content("dropped", "text/plain");
            return true;
        case FaultType::GarbageJson:
            res.set_content(fault->body.empty() ? std::string("{\"error\":{\"mErrorCode\":") : fault->body,
                            kJsonType);
            return true;
        case FaultType::Redirect: {
            std::string location = fault->location.empty() ? req.target : fault->location;
            if (location.empty()) location = req.path;
            res.status = 307;
            res.set_header("Location", location);
            res.set_content("", "text/plain");
            return true;
        }
    }
    return false;
}

void LocalServer::AddFunctionRoutes(httplib::Server& http) {
    struct Route {
        const char* path;
        Function function;
    };
    for (Route route : {Route{kGamePath, Function::Game}, Route{kGiftCodePath, Function::GiftCode},
                        Route{kToolsPath, Function::Tools}}) {
        // The body is read here rather than by httplib: httplib refuses every form-encoded body over
        // 8 KB before any handler runs, and the game's saves are form bodies of hundreds of KB.
        // The limit is the payload maximum set in Start.
        auto handler = [this, route](const httplib::Request& req, httplib::Response& res,
                                     const httplib::ContentReader& read) {
            std::string body;
            if (!read([&body](const char* data, size_t size) {
                    body.append(data, size);
                    return true;
                })) {
                if (res.status < 400) res.status = 400;
                res.set_header("Connection", "close");  // the rest of the body is not read
                options_.log(req.method + " " + route.path + " body not read -> " + std::to_string(res.status));
                return;
            }
            std::string kind = FunctionService::KindOf(body);
            if (!ApplyFault(kind, req, res)) {
                Reply r = impl_->functions->Handle(route.function, body);
                res.status = r.status;
                res.body = std::move(r.body);  // a save's copy can run to hundreds of KB
                res.set_header("Content-Type", r.contentType);
            }
            options_.log(req.method + " " + route.path + " " + (kind.empty() ? "?" : LogSafe(kind, 32)) +
                         " -> " + std::to_string(res.status));
        };
        http.Put(route.path, handler);
        http.Post(route.path, handler);
    }
}

void LocalServer::AddContentRoutes(httplib::Server& http) {
    http.Get(std::string(kContentPrefix) + ".*", [this](const httplib::Request& req, httplib::Response& res) {
        std::string kind = ContentKindOf(req.path);
        if (ApplyFault(kind.empty() ? "file" : kind, req, res)) return;
        auto file =
            options_.contentDir.empty() ? std::nullopt : ResolveContent(options_.contentDir, req.path);
        if (!file && kind == "catalog") {
            // A version without content has nothing to download: an empty catalogue, not a failed check.
            res.set_content(kEmptyCatalog, kJsonType);
            return;
        }
        if (!file) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        std::error_code ec;
        auto size = std::filesystem::file_size(file->path, ec);
        auto in = std::make_shared<std::ifstream>(file->path, std::ios::binary);
        if (ec || !*in) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        const char* type = file->kind == "catalog" ? kJsonType : "application/octet-stream";
        // httplib takes a range as asked: one past the end of the file gets a 206 whose length the
        // file cannot fill, and the connection drops mid-reply. Ranges are brought inside the file
        // here, and a request none of whose ranges fits gets a 416.
        auto& ranges = const_cast<httplib::Request&>(req).ranges;  // the server's own request object
        if (!ranges.empty()) {
            if (!FitRanges(ranges, static_cast<size_t>(size))) {
                ranges.clear();
                res.status = 416;
                res.set_header("Content-Range", "bytes */" + std::to_string(size));
                res.set_content("range not satisfiable", "text/plain");
                return;
            }
        }
        res.set_content_provider(static_cast<size_t>(size), type,
                                 [in](size_t offset, size_t length, httplib::DataSink& sink) {
                                     char buf[64 * 1024];
                                     in->seekg(static_cast<std::streamoff>(offset));
                                     size_t n = std::min(length, sizeof buf);
                                     in->read(buf, static_cast<std::streamsize>(n));
                                     std::streamsize got = in->gcount();
                                     if (got <= 0) return false;
                                     sink.write(buf, static_cast<size_t>(got));
                                     return true;
                                 });
    });
}

void LocalServer::AddAdminRoutes(httplib::Server& http) {
    auto badRequest = [](httplib::Response& res, const std::string& text) {
        res.status = 400;
        res.set_content(nlohmann::json{{"ok", false}, {"error", text}}.dump(), kJsonType);
    };
    auto ok = [](httplib::Response& res) { res.set_content("{\"ok\":true}", kJsonType); };
    auto parseBody = [](const httplib::Request& req) {
        return nlohmann::json::parse(req.body, nullptr, false);
    };

    http.Post("/admin/faults", [=, this](const httplib::Request& req, httplib::Response& res) {
        auto j = parseBody(req);
        if (j.is_discarded()) return badRequest(res, "the body is not JSON");
        std::vector<FaultRule> rules;
        for (const auto& item : j.is_array() ? j : nlohmann::json::array({j})) {
            std::string why;
            auto rule = FaultRuleFromJson(item, &why);
            if (!rule) return badRequest(res, why);
            rules.push_back(*rule);
        }
        for (auto& r : rules) faults_.Add(std::move(r));
        ok(res);
    });
    http.Delete("/admin/faults", [=, this](const httplib::Request&, httplib::Response& res) {
        faults_.Clear();
        ok(res);
    });
    http.Get("/admin/faults", [this](const httplib::Request&, httplib::Response& res) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& r : faults_.Rules()) list.push_back(FaultRuleToJson(r));
        res.set_content(nlohmann::json{{"rules", list}, {"hits", faults_.Hits()}}.dump(), kJsonType);
    });
    http.Post("/admin/cloudconfig", [=, this](const httplib::Request& req, httplib::Response& res) {
        auto j = nlohmann::ordered_json::parse(req.body, nullptr, false);
        if (!j.is_object()) return badRequest(res, "the body must be a JSON object");
        impl_->functions->SetCloudConfig(j);
        ok(res);
    });
    http.Post("/admin/giftcodes", [=, this](const httplib::Request& req, httplib::Response& res) {
        auto j = parseBody(req);
        if (j.is_discarded()) return badRequest(res, "the body is not JSON");
        std::string why;
        auto codes = GiftCodesFromJson(j, &why);
        if (!codes) return badRequest(res, why);
        for (const auto& c : *codes)
            if (!impl_->store->UpsertGiftCode(c)) return badRequest(res, "cannot store gift code " + c.code);
        ok(res);
    });
    http.Post("/admin/clock", [=, this](const httplib::Request& req, httplib::Response& res) {
        auto j = parseBody(req);
        if (!j.is_object()) return badRequest(res, "the body must be a JSON object");
        if (j.contains("fixedMs") && j["fixedMs"].is_number_integer())
            SetFixedTime(j["fixedMs"].get<int64_t>());
        else if (j.contains("offsetMs") && j["offsetMs"].is_number_integer())
            SetTimeOffset(j["offsetMs"].get<int64_t>());
        else if (j.empty())
            ResetTime();
        else
            return badRequest(res, "use {\"fixedMs\":N}, {\"offsetMs\":N} or {}");
        res.set_content(nlohmann::json{{"ok", true}, {"now", Now()}}.dump(), kJsonType);
    });
}

}  // namespace kitchen_server
