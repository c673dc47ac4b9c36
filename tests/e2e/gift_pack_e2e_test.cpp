// Gift packs as a player meets them in the built game against the local server: a returning player
// at store level 2 in a decorated store sees the sign-in pack pop up, then the opening pack; buys it on
// the stand-in pay sheet and gets it once; buys the daily pack from the shop's daily page; and redeems
// a gift code from the settings screen, which the server then refuses a second time.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/game_process.h"
#if !defined(__SANITIZE_ADDRESS__)
#include "game/managers/item_manager.h"
#include "game/shop/shop_manager.h"
#include "support/restaurant_day.h"
#endif

namespace {

using kitchen_test::Sandbox;

// Canvas points (720 x 1280, from the top-left corner).
constexpr const char* kSignIn = "wait 1\nkey F9\nwait 0.5\ntap 530 1113\nwait 1\ntap 500 765\nwait 1.5\nkey F9\nwait 6.5\n";
constexpr const char* kGiftCode = "tap 66 200\nwait 1.5\ntap 493 775\nwait 1.5\n";  // 设置, then 礼包码
constexpr const char* kTypeCode = "tap 360 540\ntype KITCHEN2026\nwait 0.3\n";
constexpr const char* kExchange = "tap 360 647\nwait 2\n";
constexpr const char* kTakeReward = "tap 360 872\nwait 2.5\n";  // 收下; the sign-in pack pops up on its close
constexpr const char* kSignClose = "tap 360 1042\nwait 1.5\n";   // the opening pack pops up next
constexpr const char* kBuyPack = "tap 360 860\nwait 1\n";
constexpr const char* kPay = "tap 500 765\nwait 2\n";
constexpr const char* kCloseBoth = "tap 360 775\nwait 1\ntap 566 252\nwait 1\n";  // the gift-code and settings screens
constexpr const char* kDailyTab = "tap 653 200\nwait 1.5\ntap 478 133\nwait 1\n";  // 商店, then 每日礼包
constexpr const char* kBuyDaily = "tap 586 433\nwait 1\n";

#if !defined(__SANITIZE_ADDRESS__)
// A returning player at store level 2 with a decorated store, written through the game's own save.
bool PrepareBuyer(const std::string& device, const std::string& server, std::string& why) {
    using namespace Tolmek_HotFix;
    kitchen_test::RestaurantDay day({device, server}, 7);
    if (!day.Open(why)) return false;
    PlayerData::instance().SetSceneLevel(2);
    PlayerData::data().sensitiveData->envScore = 2000;  // a decorated store: the packs pop up
    day.Frames(30);
    PlayerData::SaveNow();
    day.Frames(10);
    return PlayerData::data().sceneLevel() == 2 || (why = "the store level was not saved", false);
}

struct Back {
    int opening = -1, popped = -1, daily = -1;
    std::string why;
};
Back ReadBack(const std::string& device, const std::string& server) {
    using namespace Tolmek_HotFix;
    Back b;
    kitchen_test::RestaurantDay day({device, server}, 7);
    if (!day.Open(b.why)) return b;
    if (ShopGiftPackData* p = ShopManager::instance()->GetGiftPack("clgPropPack_1")) {
        b.opening = p->buyCount.Get();
        b.popped = p->isPopUp.Get() ? 1 : 0;
    }
    if (ShopGiftPackData* p = ShopManager::instance()->GetGiftPack("dailyPack_1")) b.daily = p->buyCount.Get();
    return b;
}
#endif

[[maybe_unused]] std::vector<nlohmann::json> Events(const kitchen_test::Device& device, const std::string& name) {
    std::vector<nlohmann::json> out;
    std::ifstream in(device.userData() + "/analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.value("event", "") == name) out.push_back(j["properties"]);
    }
    return out;
}

TEST(GiftPackAsAPlayer, PacksPopUpAreBoughtOnceAndAGiftCodeIsRedeemedOnce) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "too slow for the sanitizer build";
#else
    Sandbox box;
    kitchen_test::Device& device = box.Player("buyer");
    std::string why;
    ASSERT_TRUE(PrepareBuyer(device.userData(), box.path() + "/server/data", why)) << why;
    const std::string codes = box.path() + "/codes.json";
    std::ofstream(codes) << R"([{"giftCode":"KITCHEN2026","codeType":1,"codeDes":"","rewards":["1002:88"],"maxUses":0}])";
    auto& server = box.StartServer({"--gift-codes", codes});
    ASSERT_TRUE(server.ok());
    const std::string script = std::string(kSignIn) + kGiftCode + kTypeCode + kExchange + "screenshot redeemed.png\n" +
                               kTakeReward + "screenshot sign.png\n" + kSignClose + "screenshot pack.png\n" + kBuyPack + kPay +
                               kTakeReward + kExchange + "screenshot replayed.png\n" + kCloseBoth + kDailyTab + kBuyDaily + kPay +
                               kTakeReward + "screenshot daily.png\nquit\n";
    kitchen_test::GameRun run = device.Play(server, script, 90, {"--seed", "7", "--log"});
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    EXPECT_TRUE(run.Logged("Show ShopSignGiftPopUI")) << run.Describe();
    EXPECT_TRUE(run.Logged("Show ShopGiftPopUI")) << run.Describe();
    // The code is granted once; the second exchange is the server's refusal.
    EXPECT_EQ(run.CountLogged("【GiftCodeManager】:{\"error\":null,"), 1) << run.Describe();
    EXPECT_EQ(run.CountLogged("【GiftCodeManager】:{\"error\":{\"mErrorCode\":10002,\"mErrorMsg\":\"兑换码已使用\""), 1)
        << run.Describe();
    auto payments = Events(device, "payment");
    ASSERT_EQ(payments.size(), 2u) << run.Describe();
    EXPECT_EQ(payments[0]["payment_name"], "开业大吉礼包");
    EXPECT_EQ(payments[0]["tmp_diamond"], 88 + 120);
    EXPECT_EQ(payments[1]["payment_name"], "每日特惠") << "bought from the shop's daily page";
    EXPECT_EQ(payments[1]["tmp_diamond"], 88 + 120 + 20);

    // The next start delivers nothing more, and the pack stays bought and popped.
    kitchen_test::GameRun again = device.Play(server, "wait 5\nquit\n", 10, {"--log"});
    ASSERT_EQ(again.exitCode, 0) << again.Describe();
    EXPECT_FALSE(again.Logged("发奖励_productId=")) << again.Describe();
    EXPECT_FALSE(again.Logged("Show ShopGiftPopUI")) << again.Describe();
    Back back = ReadBack(device.userData(), box.path() + "/server/data");
    ASSERT_TRUE(back.why.empty()) << back.why;
    EXPECT_EQ(back.opening, 0);
    EXPECT_EQ(back.popped, 1);
    EXPECT_EQ(back.daily, 2) << "one of its three purchases of the day used";
#endif
}

}  // namespace
