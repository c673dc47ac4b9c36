// Elf orders and the elf shop as a player plays them in the built game: a returning player with
// spirit stones goes up to the second floor, opens the order list, opens the first order, turns a
// stone and drags the stones onto the grid until it is full, commits the perfect fill, and spends
// the spirit energy it paid in the elf shop's exchange and its goods.
#include <gtest/gtest.h>

#include <string>

#include "support/game_process.h"
#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
#include "game/floor2/floor2_data.h"
#include "game/managers/item_manager.h"
#include "support/restaurant_day.h"
#endif

namespace {

using kitchen_test::GameRun;
using kitchen_test::Sandbox;

#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
// The store at the level that opens the second floor, three blue and ten green stones, and the
// first order slot holding the 2 x 2 order, written through the game's own save.
bool PrepareStonePlayer(const std::string& device, const std::string& server, std::string& why) {
    using namespace Tolmek_HotFix;
    kitchen_test::RestaurantDay day({device, server}, 7);
    if (!day.Open(why)) return false;
    PlayerData::instance().SetSceneLevel(5);
    ItemManager::instance()->AddItem(eOtherSource::None, "18012", 3);
    ItemManager::instance()->AddItem(eOtherSource::None, "18013", 10);
    ItemManager::instance()->AddItem(eOtherSource::None, "18001", 7);
    Floor2Data::Current().elfOrderData.elfOrderSlot.at(0).orderId = "101";
    Floor2Data::Current().elfOrderData.elfOrderSlot.at(0).finishTime = 0.0;
    Floor2Data::Current().Save();
    day.Frames(30);
    PlayerData::SaveNow();
    day.Frames(10);
    return true;
}
#endif

// Window points (720 x 1280 from the top-left corner; the screens' units are 1.5 of them).
constexpr const char* kFloor2Button = "640 1083";
constexpr const char* kOrderButton = "355 1213";
constexpr const char* kShopButton = "494 1213";
constexpr const char* kFirstOrder = "580 219";   // the first tile's open button
constexpr const char* kBlueStone = "87 987";    // the bag's first shape (two blocks side by side)
constexpr const char* kGreenStone = "225 987";  // the second (one block)
constexpr const char* kCommit = "507 1170";
constexpr const char* kListBack = "493 1077";
constexpr const char* kExchange = "360 920";
constexpr const char* kGoodsTab = "493 280";
constexpr const char* kFirstGoods = "147 663";
constexpr const char* kAway = "360 1260";  // closes the reward screen

// The 2 x 2 grid's squares are centred at x 318 and 402, y 332 and 415: the blue stone is
// turned upright and laid on the left column, a green stone on each square of the right one.
[[maybe_unused]] std::string Script() {
    return std::string("wait 3\ntap ") + kFloor2Button + "\nwait 4\ntap " + kOrderButton + "\nwait 1.5\nscreenshot list.png\n" +
           "tap " + kFirstOrder + "\nwait 1.5\nscreenshot puzzle.png\n" + "tap " + kBlueStone + "\nwait 0.6\n" +
           "drag " + kBlueStone + " 300 600 318 373 over 0.8\nwait 0.6\n" + "drag " + kGreenStone +
           " 400 600 402 332 over 0.8\nwait 0.6\n" + "drag " + kGreenStone + " 400 600 402 415 over 0.8\nwait 0.8\n" +
           "screenshot laid.png\ntap " + kCommit + "\nwait 1.5\nscreenshot reward.png\ntap " + kAway + "\nwait 1\n" +
           "screenshot waiting.png\ntap " + kListBack + "\nwait 1\ntap " + kShopButton + "\nwait 1.5\nscreenshot shop.png\n" +
           "tap " + kExchange + "\nwait 0.3\nscreenshot exchange.png\nwait 1.2\ntap " + kAway + "\nwait 1\nscreenshot exchanged.png\ntap " + kGoodsTab +
           "\nwait 1\nscreenshot goods.png\ntap " + kFirstGoods + "\nwait 1.5\ntap " + kAway + "\nwait 1\n" +
           "screenshot bought.png\nquit\n";
}

TEST(ElfOrdersAsAPlayer, LayTheStonesCommitThePerfectOrderAndShopWithItsEnergy) {
#if !KITCHEN_HAS_SDL || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the returning player is prepared with the game's own save";
#else
    Sandbox box;
    auto& device = box.Player("stones");
    std::string why;
    ASSERT_TRUE(PrepareStonePlayer(device.userData(), box.path() + "/server/data", why)) << why;
    auto& server = box.StartServer({"--fixed-time", "1780279200000"});
    ASSERT_TRUE(server.ok());
    GameRun run = device.Play(server, Script(), 80, {"--seed", "5", "--log"}, 200);
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    EXPECT_TRUE(run.Logged("提交精灵订单 101 40分 完美")) << "the grid was filled with the mouse: " << run.folder;
    EXPECT_TRUE(run.Logged("灵气兑换 ")) << "the exchange was paid with the order's energy: " << run.folder;
    EXPECT_TRUE(run.Logged("精灵商店购买 20")) << "a goods offer was bought: " << run.folder;
    EXPECT_FALSE(run.Logged("[Error] 【")) << run.Describe();
#endif
}

}  // namespace
