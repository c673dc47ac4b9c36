// The second floor as a player plays it in the built game: a returning player whose store has reached
// the level that opens the second floor goes up the stairs from the main screen, plants the tree's
// first fruit, picks the elf when it is ripe (it moves into the elf house), collects the spirit stone
// the elf makes from the panel over it, and comes back down to the restaurant.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "engine/services/texture.h"
#include "support/game_process.h"
#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
#include "support/restaurant_day.h"
#endif

namespace {

using kitchen_test::GameRun;
using kitchen_test::Sandbox;

constexpr int32_t kFloor2Level = 5;  // system "38" opens at store level 5
constexpr const char* kFixedTime = "1780279200000";

#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
// The returning player's stores, written through the game's own save: the store at the level that
// opens the second floor, the hall bought.
// `firstClimb`: the player has not been upstairs yet, so the second floor's tutorial is still ahead.
bool PrepareReturningPlayer(const std::string& device, const std::string& server, std::string& why, bool firstClimb = false) {
    using namespace Tolmek_HotFix;
    kitchen_test::RestaurantDay day({device, server}, 7);
    if (!day.Open(why)) return false;
    if (firstClimb) {
        Floor2Data::Current().guideStep = "0";
        Floor2Data::Current().Save();
    }
    PlayerData::instance().SetSceneLevel(kFloor2Level);
    day.Frames(30);
    PlayerData::SaveNow();
    day.Frames(10);
    if (PlayerData::data().sceneLevel() != kFloor2Level) {
        why = "the returning player's save was not made";
        return false;
    }
    return true;
}
#endif

// Canvas points (720 x 1280, from the top-left corner): the main screen's stair button, the tree's
// first fruit position and the second-floor bar's return button.
constexpr const char* kFloor2Button = "640 1083";
constexpr const char* kFirstFruit = "200 470";
constexpr const char* kReturn = "78 1213";
constexpr const char* kHarvestClose = "360 910";  // the harvest reveal's close button
constexpr const char* kTreeHole = "360 640";       // the tutorial's hole over the elf tree
constexpr const char* kStairHole = "638 490";      // the tutorial's hole over the restaurant's stair

// Up, plant, wait for the fruit (600 s), pick, close the reveal, wait for the first stone (300 s): then
// `collect`, and down.
[[maybe_unused]] std::string Script(const std::string& collect) {
    return std::string("wait 3\ntap ") + kFloor2Button + "\nwait 4\nscreenshot floor2.png\ntap " + kFirstFruit +
           "\nwait 1\nscreenshot planted.png\nwait 605\ntap " + kFirstFruit + "\nwait 2\nscreenshot picked.png\nwait 3\ntap " + kHarvestClose + "\nwait 300\n" +
           "screenshot finished.png\n" + collect + "tap " + kReturn + "\nwait 4\nscreenshot down.png\nquit\n";
}

// The centre of the panel's collect button (its light blue) in a screenshot; none when it is not there.
[[maybe_unused]] std::optional<std::pair<int, int>> CollectButton(const std::string& png) {
    engine::Texture2D t;
    if (!t.LoadFromFile(png)) return std::nullopt;
    long sx = 0, sy = 0, n = 0;
    for (int y = 160; y < 1140; ++y)
        for (int x = 0; x < t.width(); ++x) {
            engine::Color32 c = t.GetPixel(x, y);
            if (std::abs(c.r - 120) < 8 && std::abs(c.g - 200) < 8 && std::abs(c.b - 250) < 8) sx += x, sy += y, ++n;
        }
    if (n < 500) return std::nullopt;
    return std::make_pair(static_cast<int>(sx / n), static_cast<int>(sy / n));
}

[[maybe_unused]] GameRun Play(Sandbox& box, const std::string& script, double seconds, bool firstClimb = false) {
    GameRun none;
#if KITCHEN_HAS_SDL && !defined(__SANITIZE_ADDRESS__)
    auto& device = box.Player("upstairs");
    std::string why;
    if (!PrepareReturningPlayer(device.userData(), box.path() + "/server/data", why, firstClimb)) {
        ADD_FAILURE() << why;
        return none;
    }
    auto& server = box.StartServer({"--fixed-time", kFixedTime});
    if (!server.ok()) return none;
    return device.Play(server, script, seconds, {"--seed", "5", "--log", "--time-speed", "5"}, 240);
#else
    (void)box, (void)script, (void)seconds, (void)firstClimb;
    return none;
#endif
}

TEST(Floor2AsAPlayer, UpTheStairsPlantPickHouseCollectAndDownAgain) {
#if !KITCHEN_HAS_SDL || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the returning player is prepared with the game's own save";
#else
    // The seeded game walks the elf the same way every time: a first visit finds where its panel
    // shows the finished stone, the second taps it there at the same moment.
    Sandbox first;
    GameRun look = Play(first, Script(""), 1000);
    ASSERT_EQ(look.exitCode, 0) << look.Describe();
    EXPECT_TRUE(look.Logged("种下精灵果实 elf001_1 果实位1")) << look.Describe();
    EXPECT_TRUE(look.Logged("采摘精灵 elf001_1 入住精灵屋1")) << "the picked elf moves into the house: " << look.Describe();
    auto button = CollectButton(look.folder + "/finished.png");
    ASSERT_TRUE(button) << "the elf's panel shows no finished stone: " << look.folder << "/finished.png";
    EXPECT_FALSE(look.Logged("收取灵石")) << "nothing collected without a tap";

    Sandbox second;
    const std::string tap = "tap " + std::to_string(button->first) + " " + std::to_string(button->second) + "\nwait 1\nscreenshot collected.png\n";
    GameRun play = Play(second, Script(tap), 1000);
    ASSERT_EQ(play.exitCode, 0) << play.Describe();
    EXPECT_TRUE(play.Logged("收取灵石 18013 精灵屋1")) << "the first elf's stone was collected: " << play.Describe();
    EXPECT_FALSE(CollectButton(play.folder + "/collected.png")) << "the panel closes after the collection";
    // Back down: the restaurant's bar is there again and the stair button with it.
    engine::Texture2D down;
    ASSERT_TRUE(down.LoadFromFile(play.folder + "/down.png"));
    engine::Color32 stair = down.GetPixel(640, 1083);
    EXPECT_TRUE(std::abs(stair.r - 190) < 12 && std::abs(stair.g - 160) < 12 && std::abs(stair.b - 230) < 12)
        << "the stair button shows again: " << play.folder << "/down.png";
    EXPECT_FALSE(play.Logged("[Error] 【")) << play.Describe();
#endif
}

// The first climb: at start-up the tutorial puts the restaurant's stair under the mask; a tap in the
// hole goes up, and the whole line is played by taps in its holes: the tree, the first fruit position
// and plant button, ripe-now, the new elf's reveal, the elf and its stone's speed-up and collection,
// the order button, the first order, the puzzle's parts, the first stone turned and laid, the commit.
struct TutorialTap {
    const char* node;   // the node that waits for the tap
    const char* tap;    // where (a read-then-tap-anywhere step takes any point)
    double wait;        // what the step takes afterwards
};

// Window points of the holes (720 x 1280 from the top-left corner).
const TutorialTap kTutorial[] = {
    {"1004", kTreeHole, 2},
    {"1005", "187 820", 1},          // the first fruit position
    {"1006", "190 1116", 1},         // the first plant button
    {"1007", "510 1186", 4.5},       // ripe now
    {"1008", "360 1260", 1},         // anywhere
    {"1009", "360 1260", 1.5},       // anywhere
    {"1010", "360 840", 1},          // the elves' meeting point
    {"1012", "360 760", 2},          // the panel's speed-up
    {"1013", "320 823", 1.5},        // finish now
    {"1014", "360 760", 2},          // collect
    {"1015", "355 1213", 1},         // the order button
    {"1017", "580 219", 1.5},        // the first order
    {"1018", "360 1260", 1},         // anywhere
    {"1019", "360 1260", 1},
    {"1020", "360 1260", 1},
    {"1021", "87 987", 1},           // the bag's first stone
};

[[maybe_unused]] std::string TutorialScript() {
    std::string s = std::string("wait 3\nscreenshot stair.png\ntap ") + kStairHole + "\nwait 8\n";
    for (const TutorialTap& t : kTutorial)
        s += "wait 2.5\nscreenshot n" + std::string(t.node) + ".png\ntap " + t.tap + "\nwait " + std::to_string(t.wait) + "\n";
    // The puzzle's own hint, then the stone onto the free square at the top right, the commit and the
    // reward screen closed.
    s += "wait 3\nscreenshot n1022.png\ndrag 87 987 300 600 402 332 over 0.8\nwait 1\nscreenshot n1023.png\nwait 2\ntap 507 1170\nwait 1.5\n"
         "screenshot reward.png\ntap 360 1260\nwait 1.5\nscreenshot done.png\nquit\n";
    return s;
}

TEST(Floor2AsAPlayer, TheFirstClimbLeadsThroughTheTutorial) {
#if !KITCHEN_HAS_SDL || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the returning player is prepared with the game's own save";
#else
    Sandbox box;
    GameRun run = Play(box, TutorialScript(), 300, true);
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    EXPECT_TRUE(run.Logged("正在二楼引导 1002")) << run.Describe();
    for (const TutorialTap& t : kTutorial) EXPECT_TRUE(run.Logged(std::string("正在二楼引导 ") + t.node)) << run.folder;
    EXPECT_TRUE(run.Logged("种下精灵果实 elf001_1 果实位1")) << "the guided plant: " << run.folder;
    EXPECT_TRUE(run.Logged("收取灵石 18013 精灵屋1")) << "the guided collection: " << run.folder;
    EXPECT_TRUE(run.Logged("正在二楼引导 1022")) << run.folder;
    EXPECT_TRUE(run.Logged("正在二楼引导 1023")) << "the stone was laid with the mouse: " << run.folder;
    EXPECT_TRUE(run.Logged("正在二楼引导 1024")) << "the commit's rewards were taken: " << run.folder;
    EXPECT_FALSE(run.Logged("[Error] 【")) << run.Describe();
#endif
}

}  // namespace
