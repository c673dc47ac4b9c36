#pragma once
// A frame loop on the manual clock, preferences in a temporary folder, and the local payment server
// started in-process on a free loopback port with the game's product tables.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "adapters/adapter_settings.h"
#include "engine/core/resets.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/preferences.h"
#include "engine/services/web_request.h"
#include "engine/ui/event_system.h"
#include "framework/core/single.h"
#include "framework/tools/delay_game.h"
#include "server/local_server.h"

namespace platform_test {

class PlatformTest : public kitchen_test::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderr(false);
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("kitchen-platform-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        engine::PlayerPrefs::Open((dir / "prefs").string());
        runtime = std::make_unique<engine::Runtime>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        NorraModules::DelayGame::Inst();
        auto& s = NorraModules::AdapterSettings::Current();
        s.topOnAppId = "a-test";
        s.topOnAppKey = "0123456789abcdef0123456789abcdef";
        s.topOnRewardUnit = "reward-unit";
        s.topOnInterstitialUnit = "";
        s.weChatAppId = "wx-test";
    }
    void TearDown() override {
        engine::Resets::ResetAll();  // the ad network's thread stops while the runtime still runs
        runtime.reset();
        if (server) server->Stop();
        server.reset();
        engine::PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        engine::Debug::SetStderr(true);
    }

    void StartServer() {
        kitchen_server::ServerOptions o;
        o.dataDir = (dir / "server").string();
        o.admin = true;
        o.log = [](std::string_view) {};
        o.productTables = std::string(KITCHEN_SOURCE_DIR) + "/content/Configs";
        server = std::make_unique<kitchen_server::LocalServer>(o);
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
        NorraModules::AdapterSettings::Current().paymentServer = server->BaseUrl();
    }

    // Steps frames until `done` holds; the real-time bound only waits for the transfer worker.
    bool StepUntil(const std::function<bool()>& done, double wallSeconds = 10) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            runtime->Step(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Frames of the game clock for `seconds`, each after the replies in flight have come, as the
    // headless game holds its clock (transfers take no game time).
    void RunHeld(double seconds) {
        double end = runtime->unscaledTime() + seconds;
        while (runtime->unscaledTime() + 1e-9 < end) {
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (engine::WebRequest::InFlight() > 0 && std::chrono::steady_clock::now() < until)
                engine::WebRequest::WaitForReply(0.05);
            runtime->Step(0.02f);
        }
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<kitchen_server::LocalServer> server;
};

}  // namespace platform_test
