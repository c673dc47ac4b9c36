// The dice garden as a player reaches it in the built game: a returning player at the store level
// that opens the garden taps the main screen's garden button, is led by the garden guide to choose a
// colour, confirm it and roll the dice, then looks into the album, the shop and the tasks. The next start finds the board as the roll left it:
// the chosen colour, the figure's cell, the round's die and the coins it paid.
#include <gtest/gtest.h>

#include <string>

#include "support/game_process.h"
#if !defined(__SANITIZE_ADDRESS__)
#include "game/garden/garden_manager.h"
#include "game/managers/item_manager.h"
#include "support/restaurant_day.h"
#endif

namespace {

using kitchen_test::Sandbox;

// Canvas points (720 x 1280, from the top-left corner).
constexpr const char* kGardenButton = "66 751";      // the main screen's left column
constexpr const char* kBlueColour = "435 835";       // the colour choice's third colour
constexpr const char* kStart = "360 955";            // its confirm button
constexpr const char* kRandomDie = "220 1145";       // the dice bar
constexpr const char* kStickers = "90 220";
constexpr const char* kShop = "630 220";
constexpr const char* kTasks = "360 220";
constexpr const char* kAlbumClose = "610 155";
constexpr const char* kShopClose = "610 125";
constexpr const char* kTasksClose = "610 325";
constexpr const char* kBack = "80 40";

#if !defined(__SANITIZE_ADDRESS__)
// A returning player at the store level the garden opens at (6), written through the game's own save.
bool PrepareGardener(const std::string& device, const std::string& server, std::string& why) {
    using namespace Tolmek_HotFix;
    kitchen_test::RestaurantDay day({device, server}, 7);
    if (!day.Open(why)) return false;
    PlayerData::instance().SetSceneLevel(6);
    day.Frames(30);
    PlayerData::SaveNow();
    day.Frames(10);
    if (PlayerData::data().sceneLevel() != 6) {
        why = "the store level was not saved";
        return false;
    }
    return true;
}

// What the game's own load makes of the stores after the run.
struct Board {
    int role = -2, index = -1, roundDice = -1;
    int64_t coins = -1;
    std::string why;
};
Board ReadBack(const std::string& device, const std::string& server) {
    using namespace Tolmek_HotFix;
    Board b;
    kitchen_test::RestaurantDay day({device, server}, 7);
    if (!day.Open(b.why)) return b;
    const GardenData& d = GardenManager::gardenData();
    b.role = d.map.role;
    b.index = d.map.index;
    b.roundDice = d.track.roundDice;
    GameItemBase* coin = ItemManager::instance()->GetItemData(GardenManager::CoinItemId(), false);
    b.coins = coin ? coin->count.Get() : -1;
    return b;
}
#endif

TEST(GardenAsAPlayer, TheBoardIsOpenedFromTheMainScreenRolledAndFoundTheSameOnTheNextStart) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "too slow for the sanitizer build";
#else
    Sandbox box;
    kitchen_test::Device& device = box.Player("gardener");
    const std::string serverData = box.path() + "/server/data";
    std::string why;
    ASSERT_TRUE(PrepareGardener(device.userData(), serverData, why)) << why;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    // The board's first showing runs its guide: each hint is typed out before the tap it asks for.
    std::string script = std::string("wait 8\nscreenshot main.png\ntap ") + kGardenButton + "\nwait 3\nscreenshot choose.png\n" +
                         "tap " + kBlueColour + "\nwait 3\nscreenshot confirm.png\ntap " + kStart + "\nwait 4\nscreenshot board.png\n" +
                         "tap " + kRandomDie + "\nwait 5\nscreenshot rolled.png\n" + "tap " + kStickers + "\nwait 1.5\nscreenshot album.png\ntap " +
                         kAlbumClose + "\nwait 1.5\n" + "tap " + kShop + "\nwait 1.5\nscreenshot shop.png\ntap " + kShopClose + "\nwait 1.5\n" +
                         "tap " + kTasks + "\nwait 1.5\nscreenshot tasks.png\ntap " + kTasksClose + "\nwait 1.5\n" + "tap " + kBack +
                         "\nwait 2\nscreenshot left.png\nquit\n";
    kitchen_test::GameRun run = device.Play(server, script, 60, {"--seed", "7", "--log"});
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    EXPECT_TRUE(run.Logged("Show GardenUI")) << run.Describe();
    EXPECT_TRUE(run.Logged("走格子-行动: ")) << "a roll was thrown\n" << run.Describe();
    EXPECT_TRUE(run.Logged("analytics: garden_dice")) << "and landed\n" << run.Describe();
    for (const char* node : {"1101", "1102", "1103", "1107"})
        EXPECT_TRUE(run.Logged(std::string("正在走格子引导 ") + node)) << "the guide led the way: " << node;
    EXPECT_TRUE(run.Logged("Show GardenStickerUI"));
    EXPECT_TRUE(run.Logged("Show GardenShopUI"));
    EXPECT_TRUE(run.Logged("Show GardenTaskUI"));
    EXPECT_TRUE(run.Logged("analytics: garden_leave")) << "the board was left";

    Board b = ReadBack(device.userData(), serverData);
    ASSERT_TRUE(b.why.empty()) << b.why;
    EXPECT_EQ(b.role, 2) << "the blue figure is still on the board";
    EXPECT_GE(b.index, 0);
    EXPECT_LE(b.index, 9) << "one roll of at most 6, and a forward event of at most 3 (or a step back)";
    EXPECT_EQ(b.roundDice, 1) << "one die of this round";
    EXPECT_GE(b.coins, 7) << "the landing paid garden coins (a malus takes 30% of the 10 at most)";
#endif
}

}  // namespace
