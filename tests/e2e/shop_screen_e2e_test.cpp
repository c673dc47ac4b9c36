// The shop screen played in the built game against the local payment server: the 钻 "+" of the main
// screen opens the diamond packs, one is paid on the stand-in pay sheet and arrives once; its
// diamonds buy gold, the gold buys a prop from the 商店 button's prop page, and the page refreshes.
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
constexpr const char* kDiamondPlus = "tap 551 45\nwait 1.5\n";
constexpr const char* kBuy60 = "tap 140 676\nwait 1\n";    // the 60-diamond pack, once scrolled to
constexpr const char* kPay = "tap 500 765\nwait 2\n";      // 支付 on the pay sheet
constexpr const char* kTakeReward = "tap 360 872\nwait 1\n";  // 收下
constexpr const char* kBuyGold = "tap 360 1210\nwait 1\n";  // 一箱金币 for 55 diamonds
constexpr const char* kClose = "tap 653 55\nwait 1\n";
constexpr const char* kShop = "tap 653 200\nwait 1.5\n";   // 商店
constexpr const char* kBuyProp = "tap 146 696\nwait 1\n";  // the first offer, 200 gold
constexpr const char* kRefresh = "tap 586 410\nwait 1\n";  // the day's first refresh is free

std::vector<nlohmann::json> Events(const Device& device, const std::string& name) {
    std::vector<nlohmann::json> out;
    std::ifstream in(device.userData() + "/analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.value("event", "") == name) out.push_back(j["properties"]);
    }
    return out;
}

TEST(ShopScreen, ADiamondPackFromTheDiamondPlusArrivesOnceAndBuysGoldThenAPropAndARefresh) {
    Sandbox box;
    kitchen_test::Server& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    Device& device = box.Player("shopper");
    const std::string script = std::string(kFirstStart) + kSignIn + kDiamondPlus + "screenshot diamonds.png\n" + kBuy60 +
                               kPay + kTakeReward + kBuyGold + kTakeReward + kClose + kShop + kBuyProp + kTakeReward +
                               kRefresh + "screenshot props.png\nquit\n";
    GameRun run = device.Play(server, script, 80, {"--log"});
    ASSERT_EQ(run.exitCode, 0) << run.Describe();

    auto payments = Events(device, "payment");
    ASSERT_EQ(payments.size(), 1u) << run.Describe();
    EXPECT_EQ(payments[0]["is_first"], true);
    auto buys = Events(device, "shop_buy");
    ASSERT_EQ(buys.size(), 2u) << run.Describe();
    EXPECT_EQ(buys[0]["shop_name"], "钞票商店");
    EXPECT_EQ(buys[0]["cost_amount"], 55);
    EXPECT_EQ(buys[1]["shop_name"], "杂货商店");
    EXPECT_EQ(buys[1]["cost_type"], "钞票");
    EXPECT_EQ(buys[1]["cost_amount"], 200);
    auto refreshes = Events(device, "shop_refresh");
    ASSERT_EQ(refreshes.size(), 1u) << run.Describe();
    EXPECT_EQ(refreshes[0]["refresh_count"], 1);

    // The next start delivers nothing more: the pack came once.
    GameRun again = device.Play(server, "wait 5\nquit\n", 10, {"--log"});
    ASSERT_EQ(again.exitCode, 0) << again.Describe();
    EXPECT_FALSE(again.Logged("发奖励_productId=")) << again.Describe();
    EXPECT_EQ(Events(device, "payment").size(), 1u);
}

}  // namespace
