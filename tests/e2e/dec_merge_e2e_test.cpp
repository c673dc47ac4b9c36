// The decoration merge board as a player plays it in the built game: a returning player whose store
// has reached the level that opens the board (two level-5 pieces on it) opens it from the main
// screen's decoration-merge button, reads and closes the help, produces pieces with the decoration
// energy, merges the two pieces into a level-6 one, drops it on the exchange area for model coins,
// buys energy with diamonds from the energy widget and buys a decoration with the coins in the
// board's shop; once by an input script, once in a window with real mouse input (screenshots kept
// in the build folder, dec_merge_window/).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/game_process.h"
#include "support/screen_pixels.h"
#include "support/window_play.h"
#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
#include "game/managers/item_manager.h"
#include "game/merge/simulate_decoration_manager.h"
#include "support/restaurant_day.h"
#endif

namespace {

using kitchen_test::GameRun;
using kitchen_test::Sandbox;

constexpr int32_t kDecMergeLevel = 4;  // system "42" opens at store level 4
constexpr const char* kFixedTime = "1780279200000";
constexpr int32_t kDiamonds = 100;

#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
// The returning player's stores, written through the game's own save: the store at the level that
// opens the board, two level-5 pieces in its first slots, diamonds for the energy supply.
bool PrepareReturningPlayer(const std::string& device, const std::string& server, std::string& why) {
    using namespace Tolmek_HotFix;
    kitchen_test::RestaurantDay day({device, server}, 7);
    if (!day.Open(why)) return false;
    PlayerData::instance().SetSceneLevel(kDecMergeLevel);
    for (int i = 0; i < 2; ++i) SimulateDecorationManager::instance()->AddMergeItem("DM1105");
    ItemManager::instance()->AddDiamond(eDiamondSource::None, kDiamonds);
    day.Frames(30);
    PlayerData::SaveNow();
    day.Frames(10);
    if (PlayerData::data().sceneLevel() != kDecMergeLevel ||
        SimulateDecorationManager::instance()->GetEmptySlotCount() != 34 || PlayerData::data().GetDiamond() != kDiamonds) {
        why = "the returning player's save was not made";
        return false;
    }
    return true;
}
#endif

// Canvas points (720 x 1280, from the top-left corner).
constexpr const char* kDecMergeButton = "652 672";  // the main screen's decoration-merge button
constexpr const char* kHelpClose = "360 881";
constexpr const char* kRole = "346 213";
constexpr const char* kExchange = "606 200";
constexpr const char* kShop = "93 290";
constexpr const char* kFirstBuy = "152 435";  // the shop's first tile's buy button
constexpr const char* kRewardTake = "360 872";  // the reward screen's button
constexpr const char* kEnergy = "567 50";  // the board's energy widget
constexpr const char* kDiamondBuy = "493 723";  // the supply screen's diamond offer
constexpr const char* kSupplyClose = "360 841";
struct Point {
    int x, y;
};
// Slot i's centre: 6 slots a row, 158 canvas units apart.
[[maybe_unused]] Point Slot(int i) { return {(145 + (i % 6) * 158) * 2 / 3, (625 + (i / 6) * 158) * 2 / 3}; }
[[maybe_unused]] std::string At(Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

[[maybe_unused]] GameRun Play(Sandbox& box, const std::string& script, double seconds) {
    GameRun none;
#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
    auto& device = box.Player("decorator");
    std::string why;
    if (!PrepareReturningPlayer(device.userData(), box.path() + "/server/data", why)) {
        ADD_FAILURE() << why;
        return none;
    }
    auto& server = box.StartServer({"--fixed-time", kFixedTime});
    if (!server.ok()) return none;
    return device.Play(server, script, seconds, {"--seed", "5", "--log"}, 120);
#else
    (void)box, (void)script, (void)seconds;
    return none;
#endif
}

TEST(DecorationMergeAsAPlayer, OpenProduceMergeExchangeAndBuy) {
#if !KITCHEN_HAS_SDL || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the returning player is prepared with the game's own save";
#else
    Sandbox box;
    const std::string script = std::string("wait 3\ntap ") + kDecMergeButton + "\nwait 1.5\nscreenshot help.png\ntap " +
                               kHelpClose + "\nwait 1\ntap " + kRole + "\nwait 1\ntap " + kRole +
                               "\nwait 1.5\nscreenshot produced.png\ndrag " + At(Slot(0)) + " " + At(Slot(1)) +
                               " over 0.5\nwait 1.5\nscreenshot merged.png\ndrag " + At(Slot(1)) + " " + kExchange +
                               " over 0.5\nwait 1.5\nscreenshot exchanged.png\ntap " + kEnergy + "\nwait 1\ntap " + kDiamondBuy +
                               "\nwait 1\ntap " + kRewardTake + "\nwait 1\ntap " + kSupplyClose + "\nwait 1\ntap " + kShop +
                               "\nwait 1.5\nscreenshot shop.png\ntap " + kFirstBuy + "\nwait 1\nscreenshot bought.png\ntap " + kRewardTake + "\nwait 1\ntap " +
                               kFirstBuy + "\nwait 1\nquit\n";
    GameRun run = Play(box, script, 60);
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    EXPECT_TRUE(run.Logged("装修合成生产 DM1101 槽位2 体力59")) << "the role produced with the decoration energy: "
                                                                   << run.Describe();
    EXPECT_TRUE(run.Logged("装修合成生产 DM1201 槽位3 体力58")) << run.Describe();
    EXPECT_TRUE(run.Logged("装修合成 DM1105 合成 DM1106 槽位1")) << "the two level-5 pieces merged: " << run.Describe();
    EXPECT_TRUE(run.Logged("装修合成兑换 DM1106 获得 DM1001x120")) << "the level-6 piece was exchanged: " << run.Describe();
    EXPECT_TRUE(run.Logged("装修体力补给 钻石20 体力+30 体力88 今日剩余2")) << "energy bought from the widget's supply: "
                                                                         << run.Describe();
    EXPECT_TRUE(run.Logged("装修商店购买 D10102 花费模型币40")) << "the first decoration was bought: " << run.Describe();
    EXPECT_EQ(run.CountLogged("装修商店购买"), 1) << "a second tap on a sold-out tile buys nothing";
    // The bought tile shows its sold-out mark.
    const engine::Color32 before = kitchen_test::PixelAt(run.folder + "/shop.png", 152, 300);
    const engine::Color32 after = kitchen_test::PixelAt(run.folder + "/bought.png", 152, 300);
    EXPECT_LT(after.r + after.g + after.b, before.r + before.g + before.b) << run.folder;
#endif
}

// The decoration energy the last production logged ("装修合成生产 <id> 槽位<n> 体力<energy>"); -1 when none.
[[maybe_unused]] int EnergyAfterLastProduction(const std::string& log) {
    const std::string line = "装修合成生产 ", energy = " 体力";
    const size_t at = log.rfind(line);
    if (at == std::string::npos) return -1;
    const size_t number = log.find(energy, at);
    return number == std::string::npos ? -1 : std::atoi(log.c_str() + number + energy.size());
}

// The same player in a window: clicks and drags with the mouse, and a supply bought with diamonds
// from the energy widget.
constexpr kitchen_test::CanvasPoint kWinDecMerge{652, 672}, kWinHelpClose{360, 881}, kWinRole{346, 213},
    kWinExchange{606, 200}, kWinShop{93, 290}, kWinFirstBuy{152, 435}, kWinRewardTake{360, 872},
    kWinEnergy{567, 50}, kWinDiamondBuy{493, 723}, kWinSupplyClose{360, 841};

TEST(DecorationMergeInAWindow, ProduceMergeExchangeSupplyAndBuyWithTheMouse) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "this build has no window backend";
#elif defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the returning player is prepared with the game's own save";
#else
    Sandbox box;
    kitchen_test::WindowStart start(box, "decorator", "dec_merge_window");
    if (!start.CanRun()) GTEST_SKIP() << start.display().error();
    std::string error;
    ASSERT_TRUE(start.Start(error, PrepareReturningPlayer)) << error;
    kitchen_test::VirtualDisplay& display = start.display();
    kitchen_test::WindowPlay& play = start.play();
    ASSERT_TRUE(start.MainScreen(error)) << error;
    play.Pause(2);
    play.Shoot("1_main");

    ASSERT_TRUE(play.TapUntilLogged(kWinDecMerge, "Show DecorationMergeUI")) << play.Failed("the board did not open");
    ASSERT_TRUE(play.Logged("Show DecMergeExplainUI", 5)) << play.Failed("the first opening shows no help");
    play.Pause(1);
    play.Shoot("2_help");
    ASSERT_TRUE(display.Tap(kWinHelpClose.x, kWinHelpClose.y)) << display.error();
    play.Pause(1);
    ASSERT_TRUE(play.TapUntilLogged(kWinRole, "装修合成生产")) << play.Failed("the role produced nothing");
    play.Pause(1);
    play.Shoot("3_produced");

    const Point from = Slot(0), to = Slot(1);
    ASSERT_TRUE(display.Drag(from.x, from.y, to.x, to.y)) << display.error();
    ASSERT_TRUE(play.Logged("装修合成 DM1105 合成 DM1106", 10)) << play.Failed("the two level-5 pieces did not merge");
    play.Pause(1);
    play.Shoot("4_merged");
    ASSERT_TRUE(display.Drag(to.x, to.y, kWinExchange.x, kWinExchange.y)) << display.error();
    ASSERT_TRUE(play.Logged("装修合成兑换 DM1106", 10)) << play.Failed("the level-6 piece was not exchanged");
    play.Pause(1);
    play.Shoot("5_exchanged");

    ASSERT_TRUE(play.TapUntilLogged(kWinEnergy, "Show DecorationSupplyUI")) << play.Failed("the energy widget opened nothing");
    play.Pause(1);
    play.Shoot("6_supply");
    ASSERT_TRUE(play.TapUntilLogged(kWinDiamondBuy, "Show RewardUI")) << play.Failed("the diamond supply gave nothing");
    // The day's first purchase (three left) costs G050's last price, 20 diamonds, for 30 energy on
    // top of what the last production left.
    const std::string bought = "装修体力补给 钻石20 体力+30 体力" + std::to_string(EnergyAfterLastProduction(play.Log()) + 30) +
                               " 今日剩余2";
    EXPECT_TRUE(play.Logged(bought, 5)) << play.Failed("the supply was not bought as priced: " + bought);
    play.Pause(1);
    play.Shoot("7_supplied");
    ASSERT_TRUE(display.Tap(kWinRewardTake.x, kWinRewardTake.y)) << display.error();
    play.Pause(1);
    ASSERT_TRUE(display.Tap(kWinSupplyClose.x, kWinSupplyClose.y)) << display.error();
    play.Pause(1);

    ASSERT_TRUE(play.TapUntilLogged(kWinShop, "Show DecorationShopUI")) << play.Failed("the shop did not open");
    play.Pause(1);
    play.Shoot("8_shop");
    ASSERT_TRUE(play.TapUntilLogged(kWinFirstBuy, "装修商店购买")) << play.Failed("the first decoration was not bought");
    play.Pause(1);
    play.Shoot("9_bought");

    EXPECT_EQ(start.game().Stop(10), 0) << play.Failed("the game did not end cleanly when asked to");
    EXPECT_EQ(play.Log().find("[Error] 【"), std::string::npos) << play.Failed("an error was logged");
    EXPECT_EQ(play.Log().find("[Exception]"), std::string::npos) << play.Failed("an exception was logged");
#endif
}

}  // namespace
