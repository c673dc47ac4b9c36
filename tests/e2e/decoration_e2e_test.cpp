// Decorations and the store level as a player reaches them: the built game, headless against the
// local server, where a new player buys the hall's lock sign (its table is placed and the score tip
// shows), raises the store level on the store screen, and finds both kept on the next start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/game_process.h"
#include "support/scene_points.h"
#include "support/screen_pixels.h"

namespace {

using kitchen_test::GameRun;
using kitchen_test::PixelAt;
using kitchen_test::Sandbox;

// Canvas points (720 x 1280, from the top-left corner).
constexpr const char* kFirstStart =
    "wait 0.5\n" KITCHEN_REAL_NAME_FORM "wait 2\n";
const std::string kHallSign = kitchen_test::SceneCamera::Default().Tap(kitchen_test::HallSign());
constexpr const char* kStoreChip = "113 80";   // the store level on the main screen
constexpr const char* kUpgrade = "360 1160";   // the store screen's upgrade button
// The evaluation guide of a player at store level 2: the button under the mask, a tap on each overlay, back.
constexpr const char* kEvaluationGuide = "tap 653 751\nwait 1.5\ntap 360 640\nwait 1.5\ntap 360 640\nwait 1\ntap 630 65\nwait 1.5\n";
// The top of the hall's first small table, at the default camera.
const kitchen_test::CanvasPoint kTable = kitchen_test::SceneCamera::Default().Canvas(kitchen_test::DecorationGroup("hallDining_table1") + kitchen_test::WorldPoint{0, 0.1f});
const int kTableX = static_cast<int>(kTable.x), kTableY = static_cast<int>(kTable.y);
constexpr int kTipX = 150, kTipY = 326;        // inside the first corner tip
const engine::Color32 kFloor{205, 160, 115, 255};

bool Near(engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) < 12 && std::abs(a.g - b.g) < 12 && std::abs(a.b - b.b) < 12;
}

TEST(DecorationsAsAPlayer, ANewPlayerBuysTheHallRaisesTheStoreLevelAndFindsBothKept) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    auto& device = box.Player("decorator");
    std::string script = std::string(kFirstStart) + "screenshot before.png\ntap " + kHallSign +
                         "\nwait 0.5\nscreenshot tip.png\nwait 1.5\ntap " + kStoreChip + "\nwait 1.5\nscreenshot store.png\ntap " +
                         kUpgrade + "\nwait 1.5\nscreenshot upgraded.png\nquit\n";
    GameRun first = device.Play(server, script, 30);
    ASSERT_EQ(first.exitCode, 0) << first.Describe();
    auto shot = [&](const char* name, int x, int y) { return PixelAt(first.folder + "/" + name, x, y); };
    EXPECT_TRUE(Near(shot("before.png", kTableX, kTableY), kFloor)) << "no table before the purchase";
    // The score tip's dark band at the top left, over the light kitchen floor.
    auto dark = [](engine::Color32 c) { return c.a && c.r < 100 && c.g < 80 && c.b < 60; };
    EXPECT_FALSE(dark(shot("before.png", kTipX, kTipY)));
    EXPECT_TRUE(dark(shot("tip.png", kTipX, kTipY))) << "the score tip shows";
    // The store screen's paper, then dimmed behind the level-up popup.
    engine::Color32 paper = shot("store.png", 360, 1000), dimmed = shot("upgraded.png", 360, 1000);
    EXPECT_GT(paper.r, 230) << "the store screen is open";
    EXPECT_LT(dimmed.r, 160) << "the level-up popup is open";

    // The next start: the table stands in its place, the sign is gone and the store is at level 2. Level 2
    // has opened the evaluations, whose guide comes first: their button, its two overlays, then back.
    GameRun later = device.Play(server, std::string("wait 2\n") + kEvaluationGuide + "screenshot back.png\nquit\n", 30);
    ASSERT_EQ(later.exitCode, 0) << later.Describe();
    engine::Color32 table = PixelAt(later.folder + "/back.png", kTableX, kTableY);
    EXPECT_FALSE(Near(table, kFloor)) << "the bought table is placed: " << int(table.r) << "," << int(table.g) << ","
                                      << int(table.b);
    const kitchen_test::CanvasPoint sign = kitchen_test::SceneCamera::Default().Canvas(kitchen_test::HallSign());
    EXPECT_TRUE(Near(PixelAt(later.folder + "/back.png", static_cast<int>(sign.x), static_cast<int>(sign.y)), kFloor))
        << "the hall's sign is gone";
    // What the start reports of the loaded save: the level and the score of the two hall tables.
    EXPECT_TRUE(later.Logged("\"tmp_scenelevel\":2")) << later.Describe();
    EXPECT_TRUE(later.Logged("\"tmp_decorationscore\":20")) << later.Describe();
}

// The decoration screen by a player's taps: diamonds bought on the platform panel pay for a table of
// the hall, the room's area is refused below its level, and the store level rises on the score.
// The platform panel's 60 diamonds (120: a first purchase doubles): sign in, pay, close the panel,
// then take the reward (收下).
constexpr const char* kBuyDiamonds =
    "key F9\nwait 0.5\ntap 190 1113\nwait 1\ntap 500 765\nwait 1.5\ntap 500 765\nwait 2\nkey F9\nwait 0.5\n"
    "tap 360 872\nwait 1\n";
constexpr const char* kDecorate = "639 1213";     // the main screen's decoration button
const std::string kDiningLocator = kitchen_test::SceneCamera::On(kitchen_test::HallSign(), true).Tap(kitchen_test::GroupLocator("hallDining"));  // camera on the hall
constexpr const char* kSecondSlot = "232 833";    // the second slot title of the details (six tables: a row of tabs)
constexpr const char* kSecondTile = "280 1025";   // the second tile's face
constexpr const char* kSecondBuy = "280 1181";    // the second tile's buy button
constexpr const char* kDone = "640 773";          // the details' close button
const std::string kRoomSign = kitchen_test::SceneCamera::AtTop(true).Tap(kitchen_test::RoomOneFace());  // the camera dragged up
constexpr const char* kAreaBuy = "360 1060";      // the locked-area face's buy button

TEST(DecorationsAsAPlayer, TheDecorationScreenSellsForDiamondsRefusesAnAreaBelowItsLevelAndRaisesTheStore) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    auto& device = box.Player("decorator");
    std::string t = "\nwait 1\ntap ";
    std::string script = std::string(kFirstStart) + "tap " + kHallSign + "\nwait 1\n" + kBuyDiamonds + "tap " + kDecorate +
                         t + kDiningLocator + "\nwait 1.5\nscreenshot details.png\ntap " + kSecondSlot + t + kSecondTile +
                         "\nwait 1\nscreenshot preview.png\ntap " + kSecondBuy + "\nwait 1.5\nscreenshot bought.png\ntap " +
                         kDone + "\nwait 1.5\ntap " + kDecorate +
                         "\nwait 1\ndrag 360 250 360 1000 over 0.6\nwait 1.5\ntap " + kRoomSign +
                         "\nwait 1.5\nscreenshot locked.png\ntap " + kAreaBuy + "\nwait 1\nscreenshot refused.png\ntap " +
                         kDone + "\nwait 1.5\ntap " + kStoreChip + "\nwait 1.5\ntap " + kUpgrade +
                         "\nwait 1.5\nscreenshot upgraded.png\nquit\n";
    GameRun first = device.Play(server, script, 60);
    ASSERT_EQ(first.exitCode, 0) << first.Describe();
    auto shot = [&](const char* name, int x, int y) { return PixelAt(first.folder + "/" + name, x, y); };
    auto paper = [](engine::Color32 c) { return c.r > 230 && c.g > 220 && c.b > 190; };
    EXPECT_TRUE(paper(shot("details.png", 360, 960))) << "the details sheet is open";
    EXPECT_TRUE(paper(shot("locked.png", 360, 960))) << "the room's sign opens the locked-area face";
    EXPECT_TRUE(paper(shot("refused.png", 360, 960))) << "refused: the face stays (a purchase goes back to the entry)";
    // The refusal's toast ("需进阶至【...】"), a dark band in the middle of the scene.
    auto band = [](engine::Color32 c) { return c.r < 70 && c.g < 70 && c.b < 70; };
    EXPECT_FALSE(band(shot("locked.png", 360, 533)));
    EXPECT_TRUE(band(shot("refused.png", 360, 533))) << "the refusal is told";
    EXPECT_LT(shot("upgraded.png", 360, 1000).r, 160) << "the level-up popup is open";

    // The next start reads the purchase back: diamonds spent, the table's points, the new level.
    GameRun later = device.Play(server, "wait 2\nquit\n", 20);
    ASSERT_EQ(later.exitCode, 0) << later.Describe();
    EXPECT_TRUE(later.Logged("\"tmp_diamond\":90")) << later.Describe();
    EXPECT_TRUE(later.Logged("\"tmp_money\":0")) << "the refused area took no gold: " << later.Describe();
    EXPECT_TRUE(later.Logged("\"tmp_decorationscore\":40")) << later.Describe();
    EXPECT_TRUE(later.Logged("\"tmp_scenelevel\":2")) << later.Describe();
}

}  // namespace
