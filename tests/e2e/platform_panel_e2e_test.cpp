// A new player on the game's platform panel (F9): agrees to the legal texts, watches a rewarded video
// to the end, is refused the same placement while it cools down, skips a video of a placement that
// ignores the cooldown, and buys a diamond pack through the payment server with the pay sheet. What
// the game reported is read back from the analytics file in the user-data folder.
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

std::vector<nlohmann::json> Reported(const Device& device) {
    std::vector<nlohmann::json> out;
    std::ifstream in(device.userData() + "/analytics.jsonl");
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

std::vector<nlohmann::json> Events(const std::vector<nlohmann::json>& lines, const std::string& name) {
    std::vector<nlohmann::json> out;
    for (auto& l : lines)
        if (l.value("event", "") == name) out.push_back(l["properties"]);
    return out;
}

TEST(PlatformPanel, ANewPlayerWatchesVideosWithTheirCooldownAndBuysDiamonds) {
    Sandbox box;
    kitchen_test::Server& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    Device& device = box.Player("new");
    ASSERT_TRUE(device.DeletePreference(Device::kConsentKey));
    const std::string script =
        "wait 1.5\n"
        "tap 500 855\n"  // 同意
        "wait 1\n"
        KITCHEN_REAL_NAME_FORM  // the real-name form
        "wait 3\n"
        "key F9\n"
        "wait 0.5\n"
        "tap 190 1013\n"  // 视频：体力, watched to the end (15 s)
        "wait 16\n"
        "screenshot watched.png\n"
        "tap 610 80\n"    // 关闭
        "wait 1\n"
        "tap 190 1013\n"  // cooling down now
        "wait 0.2\n"
        "screenshot cooling.png\n"
        "wait 3\n"        // the next ad loads 3 s after a close
        "tap 530 1013\n"  // 视频：离线, ignores the cooldown
        "wait 1\n"
        "tap 610 80\n"    // 跳过
        "wait 1\n"
        "tap 190 1113\n"  // 购买 60 钻石
        "wait 1\n"
        "tap 500 765\n"   // 允许 (sign in first)
        "wait 1.5\n"
        "tap 500 765\n"   // 支付
        "wait 2\n"
        "screenshot bought.png\n"
        "quit\n";
    GameRun run = device.Play(server, script, 60);
    ASSERT_EQ(run.exitCode, 0) << run.Describe();

    auto lines = Reported(device);
    ASSERT_FALSE(lines.empty()) << "no analytics file in " << device.userData();
    auto clicks = Events(lines, "ad_buttonclick");
    ASSERT_EQ(clicks.size(), 2u) << "a placement cooling down is refused before it is reported";
    EXPECT_EQ(clicks[0]["ad_name"], "AddStrength");
    EXPECT_EQ(clicks[1]["ad_name"], "Offline");
    auto shows = Events(lines, "ad_show");
    ASSERT_EQ(shows.size(), 2u) << "the refused one never showed";
    auto completes = Events(lines, "ad_complete");
    ASSERT_EQ(completes.size(), 2u);
    EXPECT_EQ(completes[0]["ad_name"], "AddStrength");
    EXPECT_EQ(completes[0]["view_complete"], true);
    EXPECT_EQ(completes[0]["total_ad"], 0) << "super properties are read as the event is made";
    EXPECT_EQ(completes[1]["ad_name"], "Offline");
    EXPECT_EQ(completes[1]["view_complete"], false);
    EXPECT_EQ(completes[1]["total_ad"], 1);

    // The delivery: the product's diamonds, then the player's state as user properties.
    int64_t before = completes[1]["tmp_diamond"].get<int64_t>();
    std::vector<int64_t> fullSets;
    for (auto& l : lines)
        if (l.value("type", "") == "user_set" && l["properties"].contains("tmp_diamond"))
            fullSets.push_back(l["properties"]["tmp_diamond"].get<int64_t>());
    // A pack's first purchase gives twice its diamonds.
    EXPECT_EQ(fullSets, std::vector<int64_t>{before + 120}) << "one delivery; its loop's next set is 60 s away";
    EXPECT_EQ(server.Count("appCreateOrder -> 200"), 1) << server.Log();
    EXPECT_GE(server.Count("queryOrder -> 200"), 1) << server.Log();
    EXPECT_TRUE(device.HasPreference("wechatapp.openid"));
}

}  // namespace
