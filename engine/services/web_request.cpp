#include "engine/services/web_request.h"

#include <openssl/x509.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/services/curl_library.h"
#include "engine/services/texture.h"

namespace engine {

double WebSettings::connectTimeoutSeconds = 15;
double WebSettings::stallTimeoutSeconds = 30;
std::string WebSettings::caFile;
uint64_t WebSettings::maxResponseBytes = uint64_t{64} << 20;

namespace {
[[maybe_unused]] const bool kSettingsResetJoined = Resets::Join(Resets::Floor::Engine, [] {
    WebSettings::connectTimeoutSeconds = 15;
    WebSettings::stallTimeoutSeconds = 30;
    WebSettings::caFile.clear();
    WebSettings::maxResponseBytes = uint64_t{64} << 20;
});
}  // namespace

struct WebRequest::Transfer {
    // Set before the worker sees it, then read-only.
    std::string method, url, body, caFile;
    std::vector<std::pair<std::string, std::string>> headers;
    bool followRedirects = true, expect100Continue = true, decodeTexture = false;
    double connectTimeoutSeconds = 15;
    double stallTimeoutSeconds = 30;
    uint64_t maxBytes = 0;  // 0: no cap

    std::atomic<uint64_t> dlNow{0}, dlTotal{0};
    std::atomic<bool> abortRequested{false};
    std::atomic<bool> finished{false};
    // 0 while out, 1 once finished and counted as a reply waiting for its Poll, 2 once taken
    // (polled, or its request is gone).
    std::atomic<int> claim{0};
    bool overLimit = false;  // worker only: the body passed maxBytes
    bool sizeChecked = false;  // worker only: the announced length was looked at

    // Written by the worker before `finished` turns true; read by the main thread after.
    WebResult result = WebResult::InProgress;
    long code = 0;
    std::string error;
    std::string received;
    std::string statusLine;
    std::string finalUrl;
    std::vector<std::pair<std::string, std::string>> responseHeaders;
    std::shared_ptr<Texture2D> texture;

    // Worker only.
    uint64_t moved = 0;  // bytes up and down so far
    std::chrono::steady_clock::time_point lastMoved;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

using Transfer = WebRequest::Transfer;

// The opened library; only reached once the transport has it.
const CurlLibrary& C() { return *CurlLib(); }

std::string Trim(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return s.substr(i);
}

std::optional<uint64_t> AnnouncedPlainLength(const Transfer& t) {
    auto lower = [](std::string v) {
        std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return std::tolower(c); });
        return v;
    };
    std::optional<uint64_t> length;
    for (const auto& [name, value] : t.responseHeaders) {
        std::string key = lower(name);
        if (key == "content-encoding" && lower(value) != "identity") return std::nullopt;
        if (key == "transfer-encoding") return std::nullopt;
        if (key == "content-length") {
            uint64_t n = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (ec != std::errc() || end != value.data() + value.size()) return std::nullopt;
            length = n;
        }
    }
    return length;
}

size_t OnBody(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    if (!t->sizeChecked) {
        // The headers are all in: a body announced over the cap is refused at its first bytes, and
        // one within it gets its whole buffer at once. A coded body's length says nothing of what
        // it decodes to; that one is counted as it comes.
        t->sizeChecked = true;
        std::optional<uint64_t> announced = AnnouncedPlainLength(*t);
        if (announced && t->maxBytes && *announced > t->maxBytes) {
            t->overLimit = true;
            return 0;
        }
        if (announced && t->maxBytes) t->received.reserve(static_cast<size_t>(*announced));
    }
    size_t need = t->received.size() + size * n;
    if (t->maxBytes && need > t->maxBytes) {
        t->overLimit = true;
        return 0;  // curl ends the transfer with a write error
    }
    // Grown by doubling, but never past the cap: a reply that ends near the cap holds about the
    // cap, not the doubled buffer and the copy it is moved from.
    if (need > t->received.capacity()) {
        size_t grown = std::max(need, t->received.capacity() * 2);
        if (t->maxBytes) grown = std::min<size_t>(grown, static_cast<size_t>(t->maxBytes));
        t->received.reserve(grown);
    }
    t->received.append(data, size * n);
    return size * n;
}

size_t OnHeader(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::string line(data, size * n);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response (after a redirect or a 100 Continue) replaces the headers of the last one.
        t->statusLine = Trim(line);
        t->responseHeaders.clear();
    } else if (auto colon = line.find(':'); colon != std::string::npos) {
        std::string name = Trim(line.substr(0, colon)), value = Trim(line.substr(colon + 1));
        t->responseHeaders.emplace_back(std::move(name), std::move(value));
    }
    return size * n;
}

int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t ulNow) {
    auto* t = static_cast<Transfer*>(user);
    t->dlNow.store(static_cast<uint64_t>(dlNow), std::memory_order_relaxed);
    t->dlTotal.store(static_cast<uint64_t>(dlTotal), std::memory_order_relaxed);
    uint64_t moved = static_cast<uint64_t>(dlNow) + static_cast<uint64_t>(ulNow);
    if (moved != t->moved) {
        t->moved = moved;
        t->lastMoved = std::chrono::steady_clock::now();
    }
    return 0;
}

std::string StallText(double seconds) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "Transfer stalled: no data for %g s", seconds);
    return buf;
}

// Replies that have arrived and wait for their request's Poll.
struct Replies {
    std::mutex mutex;
    std::condition_variable arrived;
    int waiting = 0;
};
Replies& ReadyReplies() {
    static Replies r;
    return r;
}
void CountReply(Transfer& t) {
    int out = 0;
    if (!t.claim.compare_exchange_strong(out, 1)) return;  // its request is gone
    Replies& r = ReadyReplies();
    {
        std::lock_guard lock(r.mutex);
        ++r.waiting;
    }
    r.arrived.notify_all();
}
void TakeReply(Transfer& t) {
    if (t.claim.exchange(2) != 1) return;
    Replies& r = ReadyReplies();
    std::lock_guard lock(r.mutex);
    --r.waiting;
}

// Adds the extra CA file to the store curl has already filled from the system bundle.
CURLcode OnSslContext(CURL*, void* sslctx, void* user) {
    auto* t = static_cast<Transfer*>(user);
    X509_STORE* store = C().SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslctx));
    if (!store || X509_STORE_load_file(store, t->caFile.c_str()) != 1) return CURLE_SSL_CACERT_BADFILE;
    return CURLE_OK;
}

const char* ReasonPhrase(long code) {
    switch (code) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 409: return "Conflict";
        case 413: return "Payload Too Large";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return "";
    }
}

class Transport {
public:
    static Transport& Instance() {
        static Transport t;
        return t;
    }
    static std::atomic<bool>& Alive() {
        static std::atomic<bool> alive{false};
        return alive;
    }

    void Start(std::shared_ptr<Transfer> t) {
        if (!multi_) {
            Finish(*t, WebResult::ConnectionError, "Cannot start the transfer: " + unavailable_);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            pending_.push_back(std::move(t));
        }
        Wake();
    }
    void Wake() {
        if (multi_) C().multi_wakeup(multi_);
    }

private:
    Transport() {
        Alive() = true;
        if (!CurlLib(&unavailable_)) {
            Debug::LogError("WebRequest: " + unavailable_);
            return;
        }
        if (C().global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK || !(multi_ = C().multi_init())) {
            unavailable_ = "libcurl could not start";
            Debug::LogError("WebRequest: " + unavailable_);
            return;
        }
        worker_ = std::thread([this] { Run(); });
    }
    ~Transport() {
        Alive() = false;
        if (!multi_) return;
        stop_ = true;
        Wake();
        worker_.join();
        for (auto& [easy, t] : running_) {
            C().multi_remove_handle(multi_, easy);
            Cleanup(*t);
        }
        C().multi_cleanup(multi_);
        C().global_cleanup();
    }

    void Run() {
        while (!stop_) {
            std::vector<std::shared_ptr<Transfer>> fresh;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                fresh.swap(pending_);
            }
            for (auto& t : fresh) Begin(std::move(t));
            for (auto it = running_.begin(); it != running_.end();) {
                auto& t = it->second;
                if (t->abortRequested.load()) {
                    C().multi_remove_handle(multi_, it->first);
                    Finish(*t, WebResult::ConnectionError, "Request aborted");
                    it = running_.erase(it);
                } else {
                    ++it;
                }
            }
            int stillRunning = 0;
            C().multi_perform(multi_, &stillRunning);
            int queued = 0;
            while (CURLMsg* msg = C().multi_info_read(multi_, &queued)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = running_.find(msg->easy_handle);
                if (it == running_.end()) continue;
                auto t = it->second;
                CURLcode rc = msg->data.result;
                C().multi_remove_handle(multi_, msg->easy_handle);
                running_.erase(it);
                Done(*t, rc);
            }
            C().multi_poll(multi_, nullptr, 0, EndStalls(), nullptr);
        }
    }

    // Ends the transfers that moved no bytes for their stall time-out; returns how long the
    // worker may wait before the next one is due (at most 200 ms). curl's own low-speed check
    // averages over several seconds, so a request whose body went out at once would hang on
    // for seconds past a short time-out.
    int EndStalls() {
        using namespace std::chrono;
        auto now = steady_clock::now();
        int wait = 200;
        for (auto it = running_.begin(); it != running_.end();) {
            Transfer& t = *it->second;
            if (t.stallTimeoutSeconds <= 0) {
                ++it;
                continue;
            }
            auto due = t.lastMoved + duration_cast<steady_clock::duration>(duration<double>(t.stallTimeoutSeconds));
            if (now >= due) {
                C().multi_remove_handle(multi_, it->first);
                Finish(t, WebResult::ConnectionError, StallText(t.stallTimeoutSeconds));
                it = running_.erase(it);
                continue;
            }
            wait = std::min<int>(wait, static_cast<int>(duration_cast<milliseconds>(due - now).count()) + 1);
            ++it;
        }
        return wait;
    }

    void Begin(std::shared_ptr<Transfer> t) {
        CURL* e = C().easy_init();
        t->easy = e;
        C().easy_setopt(e, CURLOPT_URL, t->url.c_str());
        C().easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
        C().easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        C().easy_setopt(e, CURLOPT_FOLLOWLOCATION, t->followRedirects ? 1L : 0L);
        C().easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
        C().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        C().easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
        C().easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
        C().easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        C().easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
        C().easy_setopt(e, CURLOPT_HEADERDATA, t.get());
        C().easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        C().easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
        C().easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
        C().easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        C().easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        C().easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (t->connectTimeoutSeconds > 0)
            C().easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t->connectTimeoutSeconds * 1000));
        t->lastMoved = std::chrono::steady_clock::now();
        if (!t->caFile.empty()) {
            C().easy_setopt(e, CURLOPT_SSL_CTX_FUNCTION, OnSslContext);
            C().easy_setopt(e, CURLOPT_SSL_CTX_DATA, t.get());
            // The extra CA goes into this transfer's own store and connection, never a shared one.
            C().easy_setopt(e, CURLOPT_CA_CACHE_TIMEOUT, 0L);
            C().easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
            C().easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
        }
        if (t->method == "GET") {
            C().easy_setopt(e, CURLOPT_HTTPGET, 1L);
        } else if (t->method == "HEAD") {
            C().easy_setopt(e, CURLOPT_NOBODY, 1L);
        } else {
            C().easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
            C().easy_setopt(e, CURLOPT_POSTFIELDS, t->body.data());
            if (t->method != "POST") C().easy_setopt(e, CURLOPT_CUSTOMREQUEST, t->method.c_str());
        }
        bool hasContentType = false;
        for (auto& [k, v] : t->headers) {
            std::string lower = k;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            if (lower == "content-type") hasContentType = true;
            t->headerList = C().slist_append(t->headerList, (k + ": " + v).c_str());
        }
        // curl would label every body as a form; a body without a type is plain bytes.
        if (!hasContentType && t->method != "GET" && t->method != "HEAD")
            t->headerList = C().slist_append(t->headerList, "Content-Type: application/octet-stream");
        if (t->method != "GET" && t->method != "HEAD")
            t->headerList = C().slist_append(
                t->headerList, t->expect100Continue && !t->body.empty() ? "Expect: 100-continue" : "Expect:");
        if (t->headerList) C().easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);

        if (C().multi_add_handle(multi_, e) != CURLM_OK) {
            Finish(*t, WebResult::ConnectionError, "Cannot start the transfer");
            return;
        }
        running_[e] = std::move(t);
    }

    void Done(Transfer& t, CURLcode rc) {
        char* effective = nullptr;
        C().easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &effective);
        if (effective) t.finalUrl = effective;
        C().easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.code);
        // Counted on the decoded body (a compressed reply's announced length says nothing of it).
        if (rc == CURLE_WRITE_ERROR && t.overLimit) {
            t.received.clear();
            t.received.shrink_to_fit();
            Finish(t, WebResult::DataProcessingError,
                   "Response larger than " + std::to_string(t.maxBytes) + " bytes; transfer ended");
            return;
        }
        if (rc != CURLE_OK) {
            std::string text = t.errorBuffer[0] ? t.errorBuffer : C().easy_strerror(rc);
            if (rc == CURLE_OPERATION_TIMEDOUT)
                text = "Connection timed out (" + text + ")";
            Finish(t, WebResult::ConnectionError, text);
            return;
        }
        bool http = t.finalUrl.rfind("http", 0) == 0;
        if (http && t.code >= 400) {
            std::string line = t.statusLine;
            // An HTTP/2 status line has no reason phrase; name the status ourselves.
            if (line.find(' ', line.find(' ') + 1) == std::string::npos) {
                const char* reason = ReasonPhrase(t.code);
                line = "HTTP/1.1 " + std::to_string(t.code) + (*reason ? std::string(" ") + reason : "");
            }
            Finish(t, WebResult::ProtocolError, line);
            return;
        }
        if (t.decodeTexture) {
            auto tex = std::make_shared<Texture2D>();
            std::string why;
            if (!tex->LoadImage(t.received, &why)) {
                Finish(t, WebResult::DataProcessingError, "Failed to decode the texture: " + why);
                return;
            }
            t.texture = std::move(tex);
        }
        Finish(t, WebResult::Success, {});
    }

    static void Cleanup(Transfer& t) {
        if (t.headerList) C().slist_free_all(t.headerList);
        t.headerList = nullptr;
        if (t.easy) C().easy_cleanup(t.easy);
        t.easy = nullptr;
    }

    static void Finish(Transfer& t, WebResult result, std::string error) {
        t.result = result;
        t.error = std::move(error);
        if (t.error.empty() && result != WebResult::Success) t.error = "Unknown error";
        Cleanup(t);
        t.finished.store(true, std::memory_order_release);
        CountReply(t);
    }

    CURLM* multi_ = nullptr;  // null when libcurl is not there: every transfer then fails at once
    std::string unavailable_;
    std::thread worker_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<std::shared_ptr<Transfer>> pending_;
    std::map<CURL*, std::shared_ptr<Transfer>> running_;
};

}  // namespace

namespace {
std::atomic<int>& InFlightCount() {
    static std::atomic<int> n{0};
    return n;
}
}  // namespace

int WebRequest::InFlight() { return InFlightCount().load(); }

bool WebRequest::WaitForReply(double maxSeconds) {
    Replies& r = ReadyReplies();
    std::unique_lock lock(r.mutex);
    // Nothing in flight, nothing to wait for (the count drops on the thread that polls).
    r.arrived.wait_for(lock, std::chrono::duration<double>(std::max(0.0, maxSeconds)),
                       [&] { return r.waiting > 0 || InFlightCount().load() == 0; });
    return r.waiting > 0;
}

bool WebRequest::WaitForAllReplies(double maxSeconds) {
    Replies& r = ReadyReplies();
    std::unique_lock lock(r.mutex);
    auto all = [&] { return r.waiting >= InFlightCount().load(); };
    r.arrived.wait_for(lock, std::chrono::duration<double>(std::max(0.0, maxSeconds)), all);
    return all();
}

void WebRequest::PrepareTransport() { PreloadCurl(); }

WebRequest::WebRequest(std::string m, std::string u) : method(std::move(m)), url(std::move(u)) {}

WebRequest::~WebRequest() {
    if (counted_) --InFlightCount();
    if (transfer_) TakeReply(*transfer_);
    if (transfer_ && !transfer_->finished.load()) {
        transfer_->abortRequested = true;
        if (Transport::Alive()) Transport::Instance().Wake();
    }
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>("GET", std::move(url));
}
std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body) {
    auto r = std::make_shared<WebRequest>("PUT", std::move(url));
    r->body = std::move(body);
    return r;
}
std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto r = std::make_shared<WebRequest>("POST", std::move(url));
    r->body = std::move(body);
    r->SetRequestHeader("Content-Type", std::move(contentType));
    return r;
}
std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url) {
    auto r = Get(std::move(url));
    r->decodeTexture = true;
    return r;
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    // Header injection: a line break would start a new header of the caller's choosing.
    auto bad = [](const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; };
    if (bad(name) || bad(value) || name.empty()) {
        Debug::LogError("WebRequest: refused header \"" + name + "\" (empty name or line break)");
        return;
    }
    headers_.emplace_back(std::move(name), std::move(value));
}

std::shared_ptr<WebRequest> WebRequest::Send() {
    auto self = std::static_pointer_cast<WebRequest>(shared_from_this());
    if (sent_) return self;
    sent_ = true;
    auto t = std::make_shared<Transfer>();
    t->method = method;
    t->url = url;
    t->body = body;
    t->headers = headers_;
    t->followRedirects = followRedirects;
    t->expect100Continue = expect100Continue;
    t->decodeTexture = decodeTexture;
    t->connectTimeoutSeconds = connectTimeoutSeconds;
    t->stallTimeoutSeconds = stallTimeoutSeconds;
    t->caFile = caFile;
    t->maxBytes = expectedBytes ? expectedBytes : WebSettings::maxResponseBytes;
    transfer_ = t;
    counted_ = true;
    ++InFlightCount();
    if (Runtime* rt = Runtime::TryCurrent()) {
        // The hook dies with its runtime: a request that no frame will poll any more must not stay
        // counted, or loops that hold the clock while transfers are in flight wait for ever.
        struct Orphaned {
            std::weak_ptr<WebRequest> request;
            ~Orphaned() {
                if (auto r = request.lock()) r->Forget();
            }
        };
        auto guard = std::make_shared<Orphaned>();  // built in place: a copy's end would fire it
        guard->request = self;
        hookId_ = rt->AddPhaseHook(Phase::Input, [self, guard] { self->Poll(); });
    }
    Transport::Instance().Start(std::move(t));
    return self;
}

void WebRequest::Forget() {
    hookId_ = 0;  // its runtime is gone, and the hook with it
    if (!counted_) return;
    counted_ = false;
    --InFlightCount();
    if (!transfer_) return;
    TakeReply(*transfer_);  // a reply nobody will poll is not one to wait for
    if (!transfer_->finished.load()) {
        transfer_->abortRequested = true;
        if (Transport::Alive()) Transport::Instance().Wake();
    }
}

void WebRequest::Abort() {
    if (!transfer_ || isDone()) return;
    transfer_->abortRequested = true;
    Transport::Instance().Wake();
}

void WebRequest::Poll() {
    if (!transfer_ || isDone()) return;
    Transfer& t = *transfer_;
    downloaded_ = t.dlNow.load(std::memory_order_relaxed);
    uint64_t total = t.dlTotal.load(std::memory_order_relaxed);
    if (total > 0) SetProgress(std::min(1.0f, static_cast<float>(static_cast<double>(downloaded_) / total)));
    if (!t.finished.load(std::memory_order_acquire)) return;
    TakeReply(t);
    result_ = t.result;
    responseCode_ = t.code;
    body_ = std::move(t.received);
    downloaded_ = body_.size();
    finalUrl_ = std::move(t.finalUrl);
    responseHeaders_ = std::move(t.responseHeaders);
    texture_ = std::move(t.texture);
    std::string error = std::move(t.error);
    transfer_.reset();
    if (counted_) {
        counted_ = false;
        --InFlightCount();
    }
    // Keep the hook's reference alive until Complete returns: removing the hook drops it.
    auto keep = std::static_pointer_cast<WebRequest>(shared_from_this());
    if (hookId_) {
        if (Runtime* rt = Runtime::TryCurrent()) rt->RemovePhaseHook(hookId_);
        hookId_ = 0;
    }
    Complete(std::move(error));
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    std::string want = lower(name);
    for (auto& [k, v] : responseHeaders_)
        if (lower(k) == want) return v;
    return {};
}

}  // namespace engine
