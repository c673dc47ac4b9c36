#include <gtest/gtest.h>

#include "game/data/player_data.h"
#include "game/data/player_data_uploader_manager.h"
#include "game/data/save_test_support.h"
#include "server/local_server.h"
#include "shell/net_work_manager.h"

using namespace Tolmek_HotFix;

namespace {

class UploaderTest : public save_test::SaveTest {
protected:
    // Lets every request in flight finish (no game time passes), then counts what the peer received.
    size_t Uploads() {
        auto* net = Tolmek_Main::NetWorkManager::Instance();
        auto start = std::chrono::steady_clock::now();
        while (net->pendingCount() > 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            runtime->Step(0);
            std::this_thread::yield();
        }
        return server.Count();
    }
    void SetUp() override {
        SaveTest::SetUp();
        server.Script({{200, R"({"error":null,"data":{}})"}});
        Tolmek_Main::ShellSettings::Current().functionHost = server.BaseUrl();
    }
    shell_test::RecordingServer server;
};

TEST_F(UploaderTest, EveryHundredAndEightySecondsAndAnImmediateUploadRestartsTheWait) {
    PlayerData::data().openId = "o1";
    auto* up = PlayerDataUploaderManager::instance();
    Run(170, 0.1f);
    EXPECT_EQ(Uploads(), 0u);
    up->SilenceUploadData();  // a purchase 170 s after the start
    EXPECT_EQ(Uploads(), 1u);
    Run(175, 0.1f);  // 345 s: the old wait would have fired at 180
    EXPECT_EQ(Uploads(), 1u);
    Run(10, 0.1f);  // 355 s: 180 s after the purchase
    EXPECT_EQ(Uploads(), 2u);
    Run(180, 0.1f);
    EXPECT_EQ(Uploads(), 3u);
    for (const auto& r : server.Requests()) EXPECT_NE(r.body.find("%22newArchive%22%3Atrue"), std::string::npos);
}

TEST_F(UploaderTest, APlayerWithoutOpenIdNeverUploadsAndTheLoopKeepsRunning) {
    auto* up = PlayerDataUploaderManager::instance();
    Run(400, 0.1f);
    up->SilenceUploadData();
    EXPECT_EQ(Uploads(), 0u);
    EXPECT_TRUE(up->loopCall.IsPending());
    // Once the player signs in, the running loop uploads.
    PlayerData::data().openId = "o1";
    Run(181, 0.1f);
    EXPECT_EQ(Uploads(), 1u);
}

// The whole way from the client: a save of 200 KB is a form body far over the HTTP library's
// default 8 KB form limit, and reaches the server's store byte for byte.
TEST_F(UploaderTest, ASaveOfTwoHundredKilobytesIsUploadedToTheLocalServer) {
    std::string serverDir = dir + "/server";
    kitchen_server::LocalServer local({.dataDir = serverDir, .log = [](std::string_view) {}});
    std::string error;
    ASSERT_TRUE(local.Start(&error)) << error;
    Tolmek_Main::ShellSettings::Current().functionHost = local.BaseUrl();
    auto login = nlohmann::json::parse(
        local.Functions()
            .Handle(kitchen_server::Function::Game, "_id=&openId=wx-200&release=1&platform=android&version=3.8.0&type=Login")
            .body);
    std::string id = login["_data"]["_id"];
    PlayerData::instance().SetID(id);
    PlayerData::data().openId = "wx-200";
    // A document of 200 KB, full of the '+' and '/' that form decoding would turn into spaces (in a
    // text field that no record rewrites while saving).
    std::string text;
    for (size_t i = 0; text.size() < 200 * 1024; ++i) text += "QUJD+/9z"[i % 8];
    PlayerData::data().userName = text;

    std::string outcome;
    PlayerData::UploadBasePlayerData(false, [&](const std::string&) { outcome = "success"; },
                                     [&](const std::string& why) { outcome = "failed: " + why; });
    auto* net = Tolmek_Main::NetWorkManager::Instance();
    auto start = std::chrono::steady_clock::now();
    while (outcome.empty() && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
        runtime->Step(0);
        std::this_thread::yield();
    }
    EXPECT_EQ(net->pendingCount(), 0);
    EXPECT_EQ(outcome, "success");
    auto stored = local.GetStore().FindPlayer(id);
    ASSERT_TRUE(stored && stored->save);
    EXPECT_GT(stored->save->size(), 200u * 1024);
    EXPECT_EQ(*stored->save, PlayerData::data().ToJson());
    local.Stop();
}

}  // namespace
