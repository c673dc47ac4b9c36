// Two devices of one WeChat account: the first uploads its save when it signs in; the second, with
// progress of its own, signs in, takes the cloud save and is restarted on it, plays on and quits. The
// next start shows the cloud progress plus what was played after, never the device's old progress.
// Progress is the count of closed videos the save keeps (reported as "total_ad" at every start).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "support/game_process.h"

namespace {

using kitchen_test::Device;
using kitchen_test::GameRun;
using kitchen_test::Sandbox;

constexpr const char* kAccountKey = "standin.wechat.account";

const std::string kNewPlayer =
    "wait 1.5\n"
    "tap 500 855\n"  // 同意
    "wait 1\n"
    KITCHEN_REAL_NAME_FORM  // the real-name form
    "wait 3\n"
    "key F9\n"
    "wait 0.5\n";
const std::string kVideo =
    "tap 530 1013\n"  // 视频：离线, no cooldown
    "wait 1\n"
    "tap 610 80\n"    // 跳过
    "wait 3.5\n";     // the next video loads 3 s after a close
const std::string kSignIn =
    "tap 530 1113\n"  // 微信登录
    "wait 1\n"
    "tap 500 765\n"   // 允许
    "wait 2\n";

// The "total_ad" of each start's loading report, in order.
std::vector<int> VideosAtEachStart(const Device& device) {
    std::vector<int> out;
    std::ifstream in(device.userData() + "/analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.value("event", "") == "ta_loading") out.push_back(j["properties"].value("total_ad", -1));
    }
    return out;
}

TEST(CloudSave, TakingTheCloudSaveRestartsOnItAndKeepsWhatIsPlayedAfter) {
    Sandbox box;
    kitchen_test::Server& server = box.StartServer();
    ASSERT_TRUE(server.ok());

    Device& first = box.Player("first");
    ASSERT_TRUE(first.DeletePreference(Device::kConsentKey));
    GameRun a = first.Play(server, kNewPlayer + kVideo + kSignIn + "quit\n", 40);
    ASSERT_EQ(a.exitCode, 0) << a.Describe();
    ASSERT_EQ(server.Count("FindUser -> 200"), 1) << server.Log();
    const std::string account = first.StringPreference(kAccountKey);
    ASSERT_FALSE(account.empty());

    Device& second = box.Player("second");
    ASSERT_TRUE(second.DeletePreference(Device::kConsentKey));
    ASSERT_TRUE(second.SetPreference(kAccountKey, account));  // the same WeChat account
    GameRun b = second.Play(server,
                            kNewPlayer + kVideo + kVideo + kVideo + kSignIn +
                                "screenshot ask.png\n"
                                "tap 486 759\n"  // 确定: the cloud save replaces this device's
                                "wait 6\n"       // restarted 1 s later; the main screen is up again
                                "screenshot restarted.png\n"
                                "key F9\n"
                                "wait 0.5\n" +
                                kVideo +
                                // Headless clocks run ahead of real time: the later save must also be
                                // later on the game's clock than the first device's upload.
                                "wait 20\n"
                                "quit\n",
                            80);
    ASSERT_EQ(b.exitCode, 0) << b.Describe();
    EXPECT_NE(b.out.find("kitchen: restarting"), std::string::npos) << b.out;

    GameRun again = second.Play(server, "wait 4\nquit\n", 20);
    ASSERT_EQ(again.exitCode, 0) << again.Describe();
    // Its own start (none yet), the start on the cloud save (the first device's one video), and the
    // start after it (that video and the one played after the restart).
    EXPECT_EQ(VideosAtEachStart(second), (std::vector<int>{0, 1, 2}));
}

}  // namespace
