// The two passes played in the built game against the local payment server: the main screen's
// 通行证 opens the common pass, its task tab lists the day's tasks, level 1's free reward is taken,
// the premium pass is bought on the stand-in pay sheet and its level 1 reward taken; the 华服通行证
// opens the clothes pass. The next start delivers nothing again.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/game_process.h"

namespace {

using kitchen_test::Device;
using kitchen_test::GameRun;
using kitchen_test::Sandbox;

constexpr const char* kFirstStart =
    "wait 1.5\n" KITCHEN_REAL_NAME_FORM "wait 5\n";
constexpr const char* kSignIn = "key F9\nwait 0.5\ntap 530 1113\nwait 1\ntap 500 765\nwait 1.5\nkey F9\nwait 0.5\n";
constexpr const char* kCommonPass = "tap 67 516\nwait 1.5\n";  // 通行证
constexpr const char* kSkinPass = "tap 67 595\nwait 1.5\n";    // 华服通行证
constexpr const char* kTaskTab = "tap 260 287\nwait 1\n";
constexpr const char* kRewardTab = "tap 110 287\nwait 1\n";
constexpr const char* kFreeFetch = "tap 147 467\nwait 1.5\n";     // level 1's free cell
constexpr const char* kPremiumFetch = "tap 473 467\nwait 1.5\n";  // level 1's premium cell
constexpr const char* kTakeReward = "tap 360 872\nwait 1.5\n";    // 收下
constexpr const char* kUnlock = "tap 600 173\nwait 1\n";          // 解锁高级通行证
constexpr const char* kPay = "tap 500 765\nwait 2.5\n";           // 支付 on the pay sheet
constexpr const char* kClose = "tap 642 80\nwait 1\n";            // 关闭

std::vector<nlohmann::json> Events(const Device& device, const std::string& name) {
    std::vector<nlohmann::json> out;
    std::ifstream in(device.userData() + "/analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.value("event", "") == name) out.push_back(j["properties"]);
    }
    return out;
}

TEST(GamePassScreens, BothPassesOpenFromTheMainScreenAndThePremiumPassIsBoughtOnce) {
    Sandbox box;
    // A day of the spring season (2027-01-15 10:00 in the game's zone), whatever the machine's date.
    kitchen_test::Server& server = box.StartServer({"--fixed-time", "1799978400000"});
    ASSERT_TRUE(server.ok());
    Device& device = box.Player("pass");
    const std::string script = std::string(kFirstStart) + kSignIn + kCommonPass + "screenshot rewards.png\n" + kTaskTab +
                               "screenshot tasks.png\n" + kRewardTab + kFreeFetch + kTakeReward + kPremiumFetch +
                               "screenshot locked.png\n" + kUnlock + kPay + kPremiumFetch + kTakeReward +
                               "screenshot bought.png\n" + kClose + kSkinPass + "screenshot skin.png\nquit\n";
    GameRun run = device.Play(server, script, 90, {"--log"});
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    EXPECT_EQ(run.CountLogged("Show GamePassUI"), 1) << run.Describe();
    EXPECT_EQ(run.CountLogged("Show GamePassSkinUI"), 1) << run.Describe();
    EXPECT_EQ(run.CountLogged("通行证免费奖励领取 1003 1"), 1) << run.Describe();
    EXPECT_EQ(run.CountLogged("发奖励_productId= gamepass1003"), 1) << run.Describe();
    EXPECT_EQ(run.CountLogged("高级通行证已购买 1003"), 1) << run.Describe();
    EXPECT_EQ(run.CountLogged("通行证高级奖励领取 1003 1"), 1) << run.Describe();
    auto payments = Events(device, "payment");
    ASSERT_EQ(payments.size(), 1u) << run.Describe();
    EXPECT_EQ(payments[0]["is_reissue"], false);

    // The next start finds nothing to deliver, and the pass keeps its claims: level 1's premium
    // cell is taken already, so a tap claims nothing.
    GameRun again = device.Play(server, std::string("wait 5\n") + kCommonPass + kPremiumFetch + "quit\n", 20, {"--log"});
    ASSERT_EQ(again.exitCode, 0) << again.Describe();
    EXPECT_FALSE(again.Logged("发奖励_productId=")) << again.Describe();
    EXPECT_FALSE(again.Logged("通行证高级奖励领取")) << again.Describe();
    EXPECT_EQ(Events(device, "payment").size(), 1u);
}

}  // namespace
