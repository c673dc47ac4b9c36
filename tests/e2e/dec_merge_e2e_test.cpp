// The decoration merge board as a player plays it in the built game: a returning player whose store
// has reached the level that opens the board (two level-5 pieces on it) opens it from the main
// screen's decoration-merge button, reads and closes the help, produces pieces with the decoration
// energy, merges the two pieces into a level-6 one, drops it on the exchange area for model coins
// and buys a decoration with them in the board's shop.
#include <gtest/gtest.h>

#include <string>

#include "support/game_process.h"
#include "support/screen_pixels.h"
#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
#include "game/merge/simulate_decoration_manager.h"
#include "support/restaurant_day.h"
#endif

namespace {

using kitchen_test::GameRun;
using kitchen_test::Sandbox;

constexpr int32_t kDecMergeLevel = 4;  // system "42" opens at store level 4
constexpr const char* kFixedTime = "1780279200000";

#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
// The returning player's stores, written through the game's own save: the store at the level that
// opens the board, two level-5 pieces in its first slots.
bool PrepareReturningPlayer(const std::string& device, const std::string& server, std::string& why) {
    using namespace Tolmek_HotFix;
    kitchen_test::RestaurantDay day({device, server}, 7);
    if (!day.Open(why)) return false;
    PlayerData::instance().SetSceneLevel(kDecMergeLevel);
    for (int i = 0; i < 2; ++i) SimulateDecorationManager::instance()->AddMergeItem("DM1105");
    day.Frames(30);
    PlayerData::SaveNow();
    day.Frames(10);
    if (PlayerData::data().sceneLevel() != kDecMergeLevel ||
        SimulateDecorationManager::instance()->GetEmptySlotCount() != 34) {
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
                               " over 0.5\nwait 1.5\nscreenshot exchanged.png\ntap " + kShop +
                               "\nwait 1.5\nscreenshot shop.png\ntap " + kFirstBuy + "\nwait 1\nscreenshot bought.png\ntap " + kRewardTake + "\nwait 1\ntap " +
                               kFirstBuy + "\nwait 1\nquit\n";
    GameRun run = Play(box, script, 60);
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    EXPECT_TRUE(run.Logged("装修合成生产 DM1101 槽位2 体力59")) << "the role produced with the decoration energy: "
                                                                   << run.Describe();
    EXPECT_TRUE(run.Logged("装修合成生产 DM1201 槽位3 体力58")) << run.Describe();
    EXPECT_TRUE(run.Logged("装修合成 DM1105 合成 DM1106 槽位1")) << "the two level-5 pieces merged: " << run.Describe();
    EXPECT_TRUE(run.Logged("装修合成兑换 DM1106 获得 DM1001x120")) << "the level-6 piece was exchanged: " << run.Describe();
    EXPECT_TRUE(run.Logged("装修商店购买 D10102 花费模型币40")) << "the first decoration was bought: " << run.Describe();
    EXPECT_EQ(run.CountLogged("装修商店购买"), 1) << "a second tap on a sold-out tile buys nothing";
    // The bought tile shows its sold-out mark.
    const engine::Color32 before = kitchen_test::PixelAt(run.folder + "/shop.png", 152, 300);
    const engine::Color32 after = kitchen_test::PixelAt(run.folder + "/bought.png", 152, 300);
    EXPECT_LT(after.r + after.g + after.b, before.r + before.g + before.b) << run.folder;
#endif
}

}  // namespace
