// The elf screens as a player uses them in the built game: upstairs, the first fruit is planted and
// its growth panel finishes it with diamonds; the harvest reveal shows the new elf; the tree's sign
// opens the level table; the house shows the elf in its slot, its details lead to the good-bye, and
// the parting gift comes on the reward screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/services/texture.h"
#include "support/game_process.h"
#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
#include "game/managers/item_manager.h"
#include "support/restaurant_day.h"
#endif

namespace {

using kitchen_test::GameRun;
using kitchen_test::Sandbox;

// The save is prepared at this level and then checked against it, so both uses have to stay the
// same value.
constexpr int32_t kFloor2Level = 5;
constexpr const char* kFixedTime = "1780279200000";

#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
// Gives false with the reason in why. The device and server folders must be the ones the later run
// uses, or the game starts without this save.
bool PrepareReturningPlayer(const std::string& device, const std::string& server, std::string& why) {
    using namespace Tolmek_HotFix;
    // The day is local, so it is destroyed on return, before Play starts the server on the same
    // data folder.
    kitchen_test::RestaurantDay day({device, server}, 7);
    if (!day.Open(why)) return false;
    PlayerData::instance().SetSceneLevel(kFloor2Level);
    ItemManager::instance()->AddItem(eOtherSource::None, "1002", 100);  // diamonds for the ripe-now
    day.Frames(30);
    PlayerData::SaveNow();
    day.Frames(10);
    // A wrong level stops the test here with a reason; otherwise it would only show up as a script
    // whose taps miss.
    if (PlayerData::data().sceneLevel() != kFloor2Level) {
        why = "the returning player's save was not made";
        return false;
    }
    return true;
}
#endif

// Canvas points (720 x 1280, from the top-left corner).
constexpr const char* kFloor2Button = "640 1083";
// Tapped twice in the script: the first tap plants, the second opens the growth panel on the
// planted fruit.
constexpr const char* kFirstFruit = "200 470";
constexpr const char* kRipeNow = "510 1186";
constexpr const char* kHarvestClose = "360 910";
constexpr const char* kFruitClose = "547 780";
constexpr const char* kBrand = "520 710";
constexpr const char* kDetailsClose = "527 373";
constexpr const char* kHouseButton = "218 1213";
constexpr const char* kCodexButton = "460 610";
constexpr const char* kCodexClose = "547 273";
constexpr const char* kBonusButton = "260 610";
constexpr const char* kBonusClose = "513 420";
// The picked elf moves into house slot 1, so this tile is the one that has details to open.
constexpr const char* kFirstSlotTile = "190 394";
constexpr const char* kStoneReroll = "249 759";
constexpr const char* kRerollClose = "533 440";
constexpr const char* kGoodBye = "480 864";
constexpr const char* kEnsure = "447 737";

// Taps go to fixed points whatever is on screen, so each panel must be closed before the next
// step, and a moved button breaks all that follows. The waits add up to 28 seconds, far below the
// 200 the test passes to Play.
[[maybe_unused]] std::string Script() {
    std::string s = "wait 3\ntap " + std::string(kFloor2Button) + "\nwait 4\nscreenshot floor2.png\n";
    // The std::string around the point is needed: a literal plus a const char* does not compile.
    s += "tap " + std::string(kFirstFruit) + "\nwait 1\ntap " + kFirstFruit + "\nwait 1\nscreenshot fruit.png\n";
    // Two pictures of the reveal, 1 and 5 seconds after the tap; the close comes only after the
    // second.
    s += "tap " + std::string(kRipeNow) + "\nwait 1\nscreenshot reveal.png\nwait 4\nscreenshot harvest.png\n";
    s += "tap " + std::string(kHarvestClose) + "\nwait 1\ntap " + kFruitClose + "\nwait 1\nscreenshot closed.png\n";
    s += "tap " + std::string(kBrand) + "\nwait 1\nscreenshot tree.png\ntap " + kDetailsClose + "\nwait 1\n";
    s += "tap " + std::string(kHouseButton) + "\nwait 1\nscreenshot house.png\n";
    s += "tap " + std::string(kCodexButton) + "\nwait 1\nscreenshot codex.png\ntap " + kCodexClose + "\nwait 1\n";
    s += "tap " + std::string(kBonusButton) + "\nwait 1\nscreenshot bonus.png\ntap " + kBonusClose + "\nwait 1\n";
    s += "tap " + std::string(kFirstSlotTile) + "\nwait 1\nscreenshot info.png\n";
    // The reroll panel is only opened and closed. The details stay open beneath it, which is why
    // the good-bye is tapped next without choosing the slot again.
    s += "tap " + std::string(kStoneReroll) + "\nwait 1\nscreenshot reroll.png\ntap " + kRerollClose + "\nwait 1\n";
    s += "tap " + std::string(kGoodBye) + "\nwait 1\nscreenshot goodbye.png\n";
    s += "tap " + std::string(kEnsure) + "\nwait 1\nscreenshot reward.png\nquit\n";
    return s;
}

[[maybe_unused]] GameRun Play(Sandbox& box, const std::string& script, double seconds) {
    GameRun none;
#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
    auto& device = box.Player("elfscreens");
    std::string why;
    if (!PrepareReturningPlayer(device.userData(), box.path() + "/server/data", why)) {
        // ADD_FAILURE, since the ASSERT macros return void and cannot be used in a function that
        // returns a GameRun.
        ADD_FAILURE() << why;
        return none;
    }
    auto& server = box.StartServer({"--fixed-time", kFixedTime});
    if (!server.ok()) return none;
    return device.Play(server, script, seconds, {"--seed", "5", "--log"}, 240);
#else
    (void)box, (void)script, (void)seconds;
    return none;
#endif
}

TEST(ElfScreensAsAPlayer, PlantFinishRevealHouseDetailsAndGoodBye) {
#if !KITCHEN_HAS_SDL || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the returning player is prepared with the game's own save";
#else
    Sandbox box;
    GameRun run = Play(box, Script(), 200);
    // Fatal, because the log checks below mean little for a run that did not end normally.
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    EXPECT_TRUE(run.Logged("种下精灵果实 elf001_1 果实位1")) << run.Describe();
    EXPECT_TRUE(run.Logged("采摘精灵 elf001_1 入住精灵屋1")) << "the growth panel's ripe-now picks the fruit: " << run.Describe();
    EXPECT_TRUE(run.Logged("送别精灵 小花开始了它的旅行")) << run.Describe();
    // Non-fatal checks, so one run names every screen that failed to open.
    for (const char* screen : {"ElfFruitUI", "ElfFriutHarvestUI", "ElfTreeDetailsUI", "ElfHouseUI", "ElfTuJianUI", "ElfAddtiveUI",
                               "ElfInfoUI", "ElfLingShiRebuildUI", "ElfGoodByeUI", "RewardUI"})
        EXPECT_TRUE(run.Logged(std::string("Show ") + screen)) << screen << " was not opened: " << run.Describe();
    EXPECT_FALSE(run.Logged("[Error] 【")) << run.Describe();
#endif
}

}  // namespace
