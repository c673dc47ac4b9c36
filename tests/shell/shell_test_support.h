#pragma once
// Shared pieces of the shell tests: a temporary preferences folder, a clean class-wide state, a log
// capture and a recording HTTP peer on 127.0.0.1.
#include <gtest/gtest.h>
#include "support/test_base.h"
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/analytics/analytics.h"
#include "engine/services/preferences.h"
#include "engine/services/web_request.h"
#include "framework/auth/auth_manager.h"
#include "framework/native/native_api.h"
#include "shell/game_config.h"
#include "shell/shell_settings.h"
#include "shell/start_up.h"

namespace shell_test {

inline std::string MakeTempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "shell-test-XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    return made ? std::string(made) : std::string();
}

// Every test starts from a fresh device store and clean class-wide state.
class ShellTest : public kitchen_test::Test {
protected:
    void SetUp() override {
        dir = MakeTempDir();
        ASSERT_FALSE(dir.empty());
        engine::PlayerPrefs::Open(dir);
        Tolmek_Main::ShellSettings::Current().textCipherKey = "Kitchen#Key-2024";
        Tolmek_Main::ShellSettings::Current().deviceStoreKey = "Tolmek.LocalStorage";
        engine::Application::version = "3.8.0";
        sink = engine::Debug::AddSink([this](engine::LogType t, std::string_view m) {
            std::lock_guard<std::mutex> lock(logMutex);
            lines.push_back({t, std::string(m)});
        });
    }
    void TearDown() override {
        engine::Debug::RemoveSink(sink);
        engine::PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::vector<std::string> Logged(engine::LogType type) {
        std::lock_guard<std::mutex> lock(logMutex);
        std::vector<std::string> out;
        for (auto& [t, m] : lines)
            if (t == type) out.push_back(m);
        return out;
    }

    std::string dir;
    int sink = 0;
    std::mutex logMutex;
    std::vector<std::pair<engine::LogType, std::string>> lines;
};

// A peer that records every request and answers from a script (the last answer repeats).
class RecordingServer {
public:
    struct Received {
        std::string method, path, body, contentType, expect;
    };
    struct Answer {
        int status = 200;
        std::string body = "{}";
    };

    RecordingServer() {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            Answer a;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                received_.push_back({req.method, req.path, req.body, req.get_header_value("Content-Type"),
                                     req.get_header_value("Expect")});
                if (!script_.empty()) {
                    a = script_.front();
                    if (script_.size() > 1) script_.pop_front();
                }
            }
            res.status = a.status;
            res.set_header("Connection", "close");
            res.set_content(a.body, "application/json");
        };
        server_.Put(".*", handler);
        server_.Post(".*", handler);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Stopping before the loop runs would leave it running for ever.
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~RecordingServer() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Script(std::vector<Answer> answers) {
        std::lock_guard<std::mutex> lock(mutex_);
        script_.assign(answers.begin(), answers.end());
    }
    std::vector<Received> Requests() {
        std::lock_guard<std::mutex> lock(mutex_);
        return received_;
    }
    size_t Count() {
        std::lock_guard<std::mutex> lock(mutex_);
        return received_.size();
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::deque<Answer> script_;
    std::vector<Received> received_;
};

// A port on 127.0.0.1 that nothing listens on (a socket bound to any free port, then closed).
inline uint16_t FreePort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    socklen_t len = sizeof(addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// Steps frames of `dt` until `done` holds; frames stay at zero length while `busy` holds, so a
// transfer in flight takes no game time. Gives up after `realSeconds` of wall time.
template <typename Done, typename Busy>
bool PumpUntil(engine::Runtime& rt, Done done, Busy busy, float dt = 0.02f, double maxGameSeconds = 120,
               double realSeconds = 20) {
    auto start = std::chrono::steady_clock::now();
    double end = rt.unscaledTime() + maxGameSeconds;
    while (!done()) {
        if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(realSeconds)) return false;
        if (busy()) {
            rt.Step(0);
            if (engine::WebRequest::InFlight() > 0)
                engine::WebRequest::WaitForReply(0.05);
            else
                std::this_thread::yield();
        } else {
            if (rt.unscaledTime() > end) return false;
            rt.Step(dt);
        }
    }
    return true;
}

}  // namespace shell_test
