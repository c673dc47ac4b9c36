// Diamond packs bought in the built game against the local payment server: the order is made at the
// server's price, paid on the stand-in pay sheet, confirmed by the server, and the diamonds arrive
// once; a cancelled payment grants nothing. Then purchases killed at random moments of their grant:
// whatever the moment, the diamonds on the device equal what the server says was paid.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <optional>
#include <vector>

#include "support/game_process.h"

namespace {

using kitchen_test::Device;
using kitchen_test::GameRun;
using kitchen_test::Sandbox;

constexpr const char* kFirstStart =
    "wait 1.5\n" KITCHEN_REAL_NAME_FORM "wait 5\n";
constexpr const char* kOpenPanel = "key F9\nwait 0.5\n";
constexpr const char* kBuy60 = "tap 190 1113\nwait 1\n";  // 购买 60 钻石
constexpr const char* kSignIn = "tap 530 1113\nwait 1\ntap 500 765\nwait 1.5\n";  // 微信登录, 允许
constexpr const char* kPay = "tap 500 765\nwait 2\n";     // 支付
constexpr const char* kCancel = "tap 220 765\nwait 1\n";  // 取消

// Whole JSON lines of the analytics file (a kill may cut the last one).
std::vector<nlohmann::json> Reported(const Device& device) {
    std::vector<nlohmann::json> out;
    std::ifstream in(device.userData() + "/analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object()) out.push_back(std::move(j));
    }
    return out;
}

std::vector<nlohmann::json> Events(const std::vector<nlohmann::json>& lines, const std::string& name) {
    std::vector<nlohmann::json> out;
    for (auto& l : lines)
        if (l.value("event", "") == name) out.push_back(l["properties"]);
    return out;
}

// The diamonds shown to analytics: before any purchase, and after the last delivery.
int64_t FirstDiamonds(const std::vector<nlohmann::json>& lines) {
    for (auto& l : lines)
        if (l.value("type", "") == "track" && l["properties"].contains("tmp_diamond"))
            return l["properties"]["tmp_diamond"].get<int64_t>();
    return -1;
}
int64_t LastSetDiamonds(const std::vector<nlohmann::json>& lines) {
    int64_t last = -1;
    for (auto& l : lines)
        if (l.value("type", "") == "user_set" && l["properties"].contains("tmp_diamond"))
            last = l["properties"]["tmp_diamond"].get<int64_t>();
    return last;
}

// The server's orders of the diamond60 pack by status.
struct Orders {
    int paid = 0, unpaid = 0;
    std::set<int64_t> amounts;
};
Orders ServerOrders(const Sandbox& box) {
    Orders o;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((box.path() + "/server/data/server.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK)
        return o;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT status, amount FROM pay_orders WHERE product_id = 'diamond60'", -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        (sqlite3_column_int(st, 0) == 2 ? o.paid : o.unpaid) += 1;
        o.amounts.insert(sqlite3_column_int64(st, 1));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return o;
}

TEST(ShopPurchase, ADiamondPackIsPaidOnTheSheetConfirmedByTheServerAndArrivesOnce) {
    Sandbox box;
    kitchen_test::Server& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    Device& device = box.Player("buyer");
    const std::string script = std::string(kFirstStart) + kOpenPanel + kSignIn + kBuy60 + kCancel +
                               "screenshot cancelled.png\n" + kBuy60 + kPay + "screenshot bought.png\nquit\n";
    GameRun run = device.Play(server, script, 60, {"--log"});
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    EXPECT_EQ(run.CountLogged("platform panel: 购买失败(4)"), 1) << run.Describe();
    // The first purchase of a pack gives twice its diamonds.
    EXPECT_EQ(run.CountLogged("platform panel: 购买成功，钻石 120"), 1) << run.Describe();

    Orders orders = ServerOrders(box);
    EXPECT_EQ(orders.paid, 1);
    EXPECT_EQ(orders.unpaid, 1) << "the cancelled one";
    EXPECT_EQ(orders.amounts, std::set<int64_t>{600}) << "made at the server's price";
    auto lines = Reported(device);
    int64_t before = FirstDiamonds(lines);
    ASSERT_GE(before, 0);
    auto payments = Events(lines, "payment");
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0]["is_reissue"], false);
    EXPECT_EQ(payments[0]["is_first"], true);
    EXPECT_EQ(LastSetDiamonds(lines), before + 120);

    // The next start finds nothing to deliver: the diamonds came once.
    GameRun again = device.Play(server, "wait 5\nquit\n", 10, {"--log"});
    ASSERT_EQ(again.exitCode, 0) << again.Describe();
    EXPECT_FALSE(again.Logged("发奖励_productId=")) << again.Describe();
    EXPECT_EQ(Events(Reported(device), "payment").size(), 1u);
}

// Each run buys one pack and is killed at a random moment of its grant (or of a restored order's
// grant); the last run buys one more and ends normally. No kill may lose a paid pack or give one
// twice.
TEST(ShopPurchase, PurchasesKilledDuringTheirGrantAreDeliveredExactlyOnce) {
    Sandbox box;
    // Headless runs play their clock faster than the wall's: each run gets a server clock two
    // minutes past the last one, as a player's next start comes after the last one's end.
    std::unique_ptr<kitchen_test::Server> server;
    int64_t serverNow = 1'780'279'200'000;
    auto restartServer = [&] {
        server.reset();
        std::filesystem::remove(box.path() + "/server/port");  // the last one's port
        serverNow += 120'000;
        server = std::make_unique<kitchen_test::Server>(box.path() + "/server",
                                                        std::vector<std::string>{"--fixed-time", std::to_string(serverNow)});
        return server->ok();
    };
    ASSERT_TRUE(restartServer()) << server->error();
    Device& device = box.Player("killed");
    GameRun first = device.Play(*server, std::string(kFirstStart) + kOpenPanel + kSignIn + "quit\n", 30, {"--log"});
    ASSERT_EQ(first.exitCode, 0) << first.Describe();
    ASSERT_TRUE(device.HasPreference("wechatapp.openid")) << first.Describe();
    const int64_t start = FirstDiamonds(Reported(device));
    ASSERT_GE(start, 0);

    // The moment: the k-th write of the device store after the grant began (0: as it begins), k at
    // random; a k past the grant's last write lets the run go on, and the next grant is then hit.
    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> writes(0, 12);
    const std::string buy = std::string("wait 4\n") + kOpenPanel + kBuy60 + kPay + "wait 3\nquit\n";
    constexpr int kRuns = 8;
    int killed = 0;
    for (int i = 0; i < kRuns; ++i) {
        ASSERT_TRUE(restartServer()) << server->error();
        std::string folder = box.path() + "/kill" + std::to_string(i);
        std::filesystem::create_directories(folder);
        kitchen_test::WriteFile(folder + "/play.txt", buy);
        std::string error;
        auto child = kitchen_test::Child::Start(
            {kitchen_test::KitchenExe(), "--headless", "--seconds", "20", "--userdata", device.userData(), "--content",
             kitchen_test::ContentDir(), "--server", server->Url(), "--seed", "7", "--log", "--input", folder + "/play.txt"},
            folder + "/out.txt", folder + "/log.txt", {{"KITCHEN_KILL_IN_GRANT", std::to_string(writes(random))}},
            error);
        ASSERT_TRUE(child) << error;
        std::optional<int> status = child->Wait(60);
        ASSERT_TRUE(status) << "run " << i << " did not end";
        killed += *status == 128 + SIGKILL ? 1 : 0;
        ASSERT_TRUE(*status == 0 || *status == 128 + SIGKILL) << "run " << i << ": " << *status << "\n" << child->Err();
    }
    EXPECT_GE(killed, kRuns / 2) << "most runs should be killed in a grant";

    ASSERT_TRUE(restartServer()) << server->error();
    GameRun last = device.Play(*server, buy, 20, {"--log"});
    ASSERT_EQ(last.exitCode, 0) << last.Describe();
    Orders orders = ServerOrders(box);
    ASSERT_GE(orders.paid, 1);
    std::printf("kill loop: %d of %d runs killed in a grant; %d paid and %d unpaid orders\n", killed, kRuns,
                orders.paid, orders.unpaid);
    // The first pack doubles; each later one gives its 60.
    EXPECT_EQ(LastSetDiamonds(Reported(device)), start + 120 + 60 * (orders.paid - 1))
        << orders.paid << " paid orders, " << orders.unpaid << " unpaid\n" << last.Describe();
}

}  // namespace
