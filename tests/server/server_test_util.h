#pragma once
// Helpers of the server tests: a temporary folder, a started server, and a small libcurl client.
#include <curl/curl.h>
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "server/local_server.h"

namespace kitchen_server::testing {

class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("kitchen-server-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

struct HttpResult {
    CURLcode code = CURLE_OK;
    long status = 0;
    std::string body;
    std::string contentLength;  // the header, empty when absent
    std::string contentRange;   // the header, empty when absent
    bool ok() const { return code == CURLE_OK; }
};

struct HttpOptions {
    std::string method = "PUT";
    long timeoutMs = 5000;
    bool followRedirects = true;
    std::optional<std::string> caPem;  // trust exactly this CA (TLS)
    std::string range;                 // "0-3", "10-", ... sent as a Range header
    std::string contentType = "application/x-www-form-urlencoded";
};

inline size_t CollectBody(char* data, size_t size, size_t n, void* user) {
    static_cast<std::string*>(user)->append(data, size * n);
    return size * n;
}

inline size_t CollectHeader(char* data, size_t size, size_t n, void* user) {
    std::string line(data, size * n);
    std::string lower = line;
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto value = [&](size_t nameSize) {
        std::string v = line.substr(nameSize);
        v.erase(0, v.find_first_not_of(" \t"));
        v.erase(v.find_last_not_of("\r\n \t") + 1);
        return v;
    };
    auto* r = static_cast<HttpResult*>(user);
    if (lower.rfind("content-length:", 0) == 0) r->contentLength = value(15);
    if (lower.rfind("content-range:", 0) == 0) r->contentRange = value(14);
    return size * n;
}

// One request the way the game sends function requests: form content type (unless told), no 100-continue.
inline HttpResult Http(const std::string& url, const std::string& body, const HttpOptions& opt = {}) {
    HttpResult r;
    CURL* curl = curl_easy_init();
    curl_slist* headers = curl_slist_append(nullptr, ("Content-Type: " + opt.contentType).c_str());
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, opt.method.c_str());
    if (opt.method != "GET") {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    }
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, opt.followRedirects ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, opt.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);  // send "../" as it stands
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &r.body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, CollectHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &r);
    if (!opt.range.empty()) curl_easy_setopt(curl, CURLOPT_RANGE, opt.range.c_str());
    curl_blob blob{};
    if (opt.caPem) {
        blob.data = const_cast<char*>(opt.caPem->data());
        blob.len = opt.caPem->size();
        blob.flags = CURL_BLOB_COPY;
        curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
    }
    r.code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return r;
}

// The common fields the game puts at the head of most bodies, then the kind.
inline std::string Common(const std::string& id, const std::string& openId, const std::string& kind) {
    return "_id=" + id + "&openId=" + openId + "&release=1&platform=android&version=1.0.0&type=" + kind;
}

inline nlohmann::ordered_json Json(const std::string& text) {
    return nlohmann::ordered_json::parse(text, nullptr, false);
}

inline std::string ErrorMsg(const nlohmann::ordered_json& reply) {
    if (!reply.is_object() || !reply.contains("error") || !reply["error"].is_object()) return "";
    return reply["error"].value("mErrorMsg", "");
}

// The store's commit check for tests: holds every upload commit until opened, notes each group's
// size and how many uploads were answered when it came, and then passes or fails the commit.
class CommitGate {
public:
    explicit CommitGate(bool pass = true) : pass_(pass) {}
    void Attach(Store& store) {
        store.SetSaveCommitCheck([this](size_t size) {
            std::unique_lock lock(mutex_);
            groups_.push_back(size);
            answeredAtCommit_.push_back(answered.load());
            changed_.notify_all();
            changed_.wait(lock, [this] { return open_; });
            return pass_;
        });
    }
    void Open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    // True once the writer has come to its nth commit (within a few seconds).
    bool WaitForCommit(size_t n) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return groups_.size() >= n; });
    }
    std::vector<size_t> Groups() {
        std::lock_guard lock(mutex_);
        return groups_;
    }
    std::vector<int> AnsweredAtCommit() {
        std::lock_guard lock(mutex_);
        return answeredAtCommit_;
    }
    std::atomic<int> answered{0};  // raised by the test as each upload returns

private:
    const bool pass_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    std::vector<size_t> groups_;
    std::vector<int> answeredAtCommit_;
};

// True once `count` uploads wait for the store's writer (within a few seconds).
inline bool WaitForQueuedSaves(Store& store, size_t count) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (store.QueuedSaves() < count) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::yield();
    }
    return true;
}

constexpr int64_t kFixedNow = 1717200000000;  // 2024-06-01 08:00:00 UTC+8

// A started server on a temporary folder, admin endpoints on, quiet, clock fixed at kFixedNow.
class ServerFixture : public kitchen_test::Test {
protected:
    void SetUp() override { StartServer(); }
    void TearDown() override {
        if (server) server->Stop();
    }

    ServerOptions Options() {
        ServerOptions o;
        o.dataDir = (dir.path() / "data").string();
        o.admin = true;
        o.log = [](std::string_view) {};
        o.clock = [] { return kFixedNow; };
        return o;
    }

    void StartServer(std::optional<ServerOptions> options = std::nullopt) {
        server = std::make_unique<LocalServer>(options ? *options : Options());
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
    }
    void RestartServer() {
        server->Stop();
        server.reset();
        StartServer();
    }

    std::string Url(const char* path) const { return server->BaseUrl() + path; }
    HttpResult Game(const std::string& body, const HttpOptions& opt = {}) {
        return Http(Url("/Pimsel_Ondral"), body, opt);
    }

    // Logs in and returns the parsed reply.
    nlohmann::ordered_json Login(const std::string& id, const std::string& openId) {
        auto r = Game(Common(id, openId, "Login"));
        EXPECT_TRUE(r.ok());
        return Json(r.body);
    }
    std::string NewPlayer(const std::string& openId = "") {
        auto reply = Login("", openId);
        return reply["_data"]["_id"].get<std::string>();
    }

    TempDir dir;
    std::unique_ptr<LocalServer> server;
};

}  // namespace kitchen_server::testing
