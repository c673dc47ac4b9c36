// A returning player at store level 4 goes through the shop in a real window: the main screen's 商店
// opens it on the prop page, a prop is bought with gold, the free diamonds are taken for a video,
// the monthly card and a daily pack are bought on the stand-in pay sheet against the local payment
// server, every tab is opened, a grow-fund row is claimed; then a gift code is redeemed from the
// settings screen and refused the second time. The next start finds all of it in the save, nothing
// delivered twice. Screenshots of each step are kept in the build folder (shop_window/).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "support/game_process.h"
#include "support/window_play.h"
#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
#include "game/managers/item_manager.h"
#include "game/shop/shop_manager.h"
#include "support/restaurant_day.h"
#endif

namespace {

using kitchen_test::Sandbox;
using kitchen_test::VirtualDisplay;
using Point = kitchen_test::CanvasPoint;

constexpr int32_t kLevel = 4;  // the grow fund's tab opens with the passes
constexpr const char* kCode = "SHOPWIN88";

// The main screen's 商店 and 设置; the shop's close.
constexpr Point kShopButton{653, 200}, kSettings{66, 200}, kShopClose{653, 55};
// The sheets' right-hand button; the reward screen's 收下.
constexpr Point kSheetOk{500, 765}, kTakeReward{360, 872};
// The video's close once it has run (跳过 before).
constexpr Point kVideoClose{610, 80};
// The prop page's first tile's price; the wealth page's free diamonds and monthly card; the daily
// page's first pack; the grow fund's first row (store level 2).
constexpr Point kFirstProp{146, 696}, kFreeDiamonds{580, 473}, kMonthlyCard{580, 340}, kDailyPack{586, 433},
    kFundRow2{600, 410};
// The settings screen's 礼包码; the gift-code screen's field and 兑换.
constexpr Point kGiftCodeEntry{493, 775}, kCodeField{360, 540}, kExchange{360, 683};

[[maybe_unused]] size_t CountIn(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The six tab buttons along the shop's top, all shown at store level 4.
[[maybe_unused]] Point Tab(int i) { return {67 + 117.3f * static_cast<float>(i), 133}; }

// The reward screen's 收下; screens close without a log line, the next step shows whether it did.
[[maybe_unused]] bool TakeReward(VirtualDisplay& display) {
    if (!display.Tap(kTakeReward.x, kTakeReward.y)) return false;
    kitchen_test::WindowPlay::Pause(1.5);
    return true;
}

#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
// What the save holds before and after the window.
struct Saved {
    int64_t gold = -1, diamonds = -1;
    double freeDiamonds = -1;
    double monthlyCard = -1;
    bool fundRowTaken = false;
    std::string why;
};

Saved Read() {
    using namespace Tolmek_HotFix;
    Saved s;
    s.gold = ItemManager::instance()->GetItemData("1001")->count.Get();
    s.diamonds = ItemManager::instance()->GetItemData("1002")->count.Get();
    ShopData& shop = ShopManager::instance()->shopData();
    s.freeDiamonds = shop.freeDiamondCount.Get();
    s.monthlyCard = shop.monthlyCardTime.Get();
    for (const GrowFundItemData& r : shop.growFundItemDatas)
        if (r.id == "2") s.fundRowTaken = r.normalReceive;
    return s;
}

Saved before;

// A returning player at store level 3 with gold for props, written through the game's own save; the
// server then starts with one gift code.
kitchen_test::WindowStart::Prepare PrepareShopper(Sandbox& box) {
    return [&box](const std::string& device, const std::string& server, std::string& why) {
        using namespace Tolmek_HotFix;
        {
            kitchen_test::RestaurantDay day({device, server}, 7);
            if (!day.Open(why)) return false;
            PlayerData::instance().SetSceneLevel(kLevel);
            ItemManager::instance()->AddGold(eGoldSource::Business, 5000);
            day.Frames(30);
            PlayerData::SaveNow();
            day.Frames(10);
            before = Read();
            if (PlayerData::data().sceneLevel() != kLevel) return (why = "the store level was not saved", false);
        }
        const std::string codes = box.path() + "/codes.json";
        std::ofstream(codes) << R"([{"giftCode":")" << kCode
                             << R"(","codeType":1,"codeDes":"","rewards":["1002:88"],"maxUses":0}])";
        // The server's clock stands ten minutes after the save's: the window plays on the same day.
        const int64_t at = kitchen_test::RestaurantDay::kServerTimeMs + 10 * 60 * 1000;
        return box.StartServer({"--gift-codes", codes, "--fixed-time", std::to_string(at)}).ok() ||
               (why = "the server did not start", false);
    };
}

[[maybe_unused]] Saved ReadBack(const std::string& device, const std::string& server) {
    Saved s;
    kitchen_test::RestaurantDay day({device, server}, 7);
    day.serverTimeMs += 60 * 60 * 1000;  // an hour after the window's start, on the same day
    if (!day.Open(s.why)) return s;
    return Read();
}
#endif

TEST(ShopInAWindow, AReturningPlayerGoesThroughTheTabsBuysWithGoldVideoAndPayClaimsTheFundAndRedeemsACode) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "this build has no window backend";
#elif defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "too slow for the sanitizer build; the headless runs cover the same code";
#else
    Sandbox box;
    kitchen_test::WindowStart start(box, "shopper", "shop_window");
    if (!start.CanRun()) GTEST_SKIP() << start.display().error();
    std::string error;
    ASSERT_TRUE(start.Start(error, PrepareShopper(box))) << error;
    VirtualDisplay& display = start.display();
    kitchen_test::WindowPlay& play = start.play();
    ASSERT_TRUE(start.MainScreen(error)) << error;
    play.Pause(3);
    play.Shoot("01_main");

    // Signed in on the platform panel: purchases need it.
    ASSERT_TRUE(start.SignInOnThePanel(error)) << error;

    // The shop from the main screen's 商店, on its prop page: a prop bought with gold.
    ASSERT_TRUE(play.TapUntilLogged(kShopButton, "Show ShopUI")) << play.Failed("商店 opened no shop");
    play.Pause(1.5);
    play.Shoot("02_props");
    ASSERT_TRUE(play.TapUntilLogged(kFirstProp, "Show RewardUI")) << play.Failed("the gold prop was not granted");
    play.Pause(1.5);
    play.Shoot("03_prop_bought");
    ASSERT_TRUE(TakeReward(display)) << display.error();
    play.Shoot("04_prop_stamped");

    // The wealth tab: the free diamonds for a video run to its end.
    ASSERT_TRUE(display.Tap(Tab(1).x, Tab(1).y)) << display.error();
    play.Pause(1.5);
    play.Shoot("05_wealth");
    ASSERT_TRUE(display.Tap(kFreeDiamonds.x, kFreeDiamonds.y)) << display.error();
    play.Pause(2);
    play.Shoot("06_video");
    play.Pause(15);
    ASSERT_TRUE(play.TapUntilLogged(kVideoClose, "Show RewardUI", 3, 4)) << play.Failed("the video gave no diamonds");
    play.Pause(1.5);
    play.Shoot("07_free_diamonds");
    ASSERT_TRUE(TakeReward(display)) << display.error();

    // The monthly card, paid on the stand-in sheet against the local payment server.
    ASSERT_TRUE(play.TapUntilLogged(kMonthlyCard, "overlay WeChatPay", 3, 4)) << play.Failed("the card offered no pay sheet");
    play.Pause(1.5);
    play.Shoot("08_card_pay_sheet");
    ASSERT_TRUE(play.TapUntilLogged(kSheetOk, "Show RewardUI", 3, 6)) << play.Failed("the paid card was not granted");
    play.Pause(2);
    play.Shoot("09_card_granted");
    ASSERT_TRUE(TakeReward(display)) << display.error();
    play.Shoot("10_card_daily_reward");  // the card's first day follows at once
    ASSERT_TRUE(TakeReward(display)) << display.error();
    play.Shoot("10_card_held");

    // The growth-pack tab, then a daily pack bought on the daily tab.
    ASSERT_TRUE(display.Tap(Tab(2).x, Tab(2).y)) << display.error();
    play.Pause(1.5);
    play.Shoot("11_growth_packs");
    ASSERT_TRUE(display.Tap(Tab(3).x, Tab(3).y)) << display.error();
    play.Pause(1.5);
    play.Shoot("12_daily_packs");
    ASSERT_TRUE(play.TapUntilLogged(kDailyPack, "overlay WeChatPay", 3, 4)) << play.Failed("the pack offered no pay sheet");
    play.Pause(1.5);
    ASSERT_TRUE(play.TapUntilLogged(kSheetOk, "Show RewardUI", 3, 6)) << play.Failed("the paid pack was not granted");
    play.Pause(2);
    play.Shoot("13_pack_granted");
    ASSERT_TRUE(TakeReward(display)) << display.error();
    play.Shoot("14_pack_count");

    // The limited tab, then the grow fund: the level-2 row's free reward.
    ASSERT_TRUE(display.Tap(Tab(4).x, Tab(4).y)) << display.error();
    play.Pause(1.5);
    play.Shoot("15_limited_packs");
    ASSERT_TRUE(display.Tap(Tab(5).x, Tab(5).y)) << display.error();
    play.Pause(1.5);
    play.Shoot("16_grow_fund");
    ASSERT_TRUE(play.TapUntilLogged(kFundRow2, "Show RewardUI")) << play.Failed("the fund row gave nothing");
    play.Pause(1.5);
    play.Shoot("17_fund_claimed");
    ASSERT_TRUE(TakeReward(display)) << display.error();
    play.Shoot("18_fund_row_taken");
    ASSERT_TRUE(display.Tap(kShopClose.x, kShopClose.y)) << display.error();
    play.Pause(1.5);

    // A gift code from the settings screen: granted once, refused the second time.
    ASSERT_TRUE(play.TapUntilLogged(kSettings, "Show SettingUI")) << play.Failed("设置 opened nothing");
    play.Pause(1.5);
    ASSERT_TRUE(play.TapUntilLogged(kGiftCodeEntry, "Show GiftCodeUI")) << play.Failed("礼包码 opened nothing");
    play.Pause(1.5);
    ASSERT_TRUE(display.Tap(kCodeField.x, kCodeField.y) && display.Type(kCode)) << display.error();
    play.Pause(0.5);
    play.Shoot("19_code_typed");
    ASSERT_TRUE(play.TapUntilLogged(kExchange, "Show RewardUI", 3, 5)) << play.Failed("the code was not granted");
    play.Pause(1.5);
    play.Shoot("20_code_redeemed");
    ASSERT_TRUE(TakeReward(display)) << display.error();
    ASSERT_TRUE(play.TapUntilLogged(kExchange, "兑换码已使用", 3, 5)) << play.Failed("the second exchange was not refused");
    play.Pause(0.3);
    play.Shoot("21_code_refused");

    EXPECT_EQ(start.game().Stop(10), 0) << play.Failed("the game did not end cleanly when asked to");
    EXPECT_EQ(play.Log().find("[Error] 【"), std::string::npos) << play.Failed("an error was logged");
    EXPECT_EQ(play.Log().find("[Exception]"), std::string::npos) << play.Failed("an exception was logged");
    EXPECT_EQ(CountIn(play.Log(), "【GiftCodeManager】:{\"error\":null,"), 1u) << "the code is granted once";

    // The next start (an hour on, in this process) finds every step in the save, and the paid
    // products are not delivered again.
    kitchen_test::Device& device = box.Player("shopper");
    const Saved after = ReadBack(device.userData(), box.path() + "/server/data");
    ASSERT_TRUE(after.why.empty()) << after.why;
    EXPECT_EQ(after.gold, before.gold - 500) << "the prop's 200 gold by the level-4 cash bonus";
    EXPECT_EQ(after.freeDiamonds, before.freeDiamonds - 1);
    EXPECT_GT(after.monthlyCard, 0);
    EXPECT_TRUE(after.fundRowTaken);
    // The video's 10, the card's 300 and its first day's 100, the daily pack's 20, the fund row's 20
    // and the code's 88.
    EXPECT_EQ(after.diamonds, before.diamonds + 10 + 300 + 100 + 20 + 20 + 88);
#endif
}

}  // namespace
