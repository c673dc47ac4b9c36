// The table menu and the recipe book as a player reaches them: the built game, headless against the
// local server, lets the first group order at the first hall table; the script taps the table's menu
// board while the dishes are cooked, closes the menu, serves the group and takes its payment, opens
// the recipe book from the main screen,
// opens the first recipe, upgrades it, closes the result popup, the detail screen and the book; the
// main screen's gold counter shows the cost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_process.h"
#include "support/scene_points.h"
#include "support/screen_pixels.h"

namespace {

using kitchen_test::GameRun;
using kitchen_test::GoldCounter;
using kitchen_test::PixelAt;
using kitchen_test::Sandbox;

// Canvas points (720 x 1280, from the top-left corner) at the main screen's default camera.
constexpr const char* kFirstStart =
    "wait 0.5\n" KITCHEN_REAL_NAME_FORM;
const std::string kHallSign = kitchen_test::SceneCamera::Default().Tap(kitchen_test::HallSign());  // buying it places the hall's tables
const std::string kFirstTable = kitchen_test::OnTheHall().Tap(kitchen_test::TableCentre("hall_table_1"));  // hall_table_1's bubbles, and its menu board while it waits
const std::string kServeAtThePass = kitchen_test::OnTheHall().Tap(kitchen_test::FirstDishServe());
constexpr const char* kMenuClose = "627 187";         // the table menu's close button
constexpr const char* kRecipeButton = "219 1213";     // the main screen's recipe button
constexpr const char* kFirstCell = "140 374";         // the book's first cell (a starter recipe)
constexpr const char* kUpgrade = "360 830";           // the detail screen's upgrade button
constexpr const char* kAnywhere = "360 640";          // the result popup closes on any tap
constexpr const char* kOutside = "360 60";            // outside the detail panel: its backdrop
constexpr const char* kBookBack = "80 53";            // the book's back button

TEST(RecipeScreensAsAPlayer, TheTableMenuAndTheRecipeBookOpenUpgradeAndClose) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    // The first group sits within 30 s; ordering takes 6 s, then the board shows until the dishes are
    // served: the owner chef cooks the six dishes one after another, so the pass's serve button is
    // tapped every 5 s for 70 s (a tap on an empty pass does nothing). The group eats at most 60 s and pays: the gold for the upgrade.
    std::string serve;
    for (int i = 0; i < 14; ++i) serve += "wait 5\ntap " + std::string(kServeAtThePass) + "\n";
    std::string script = std::string(kFirstStart) + "wait 2\ntap " + kHallSign + "\nwait 30\ntap " + kFirstTable +
                         "\nwait 7\ntap " + kFirstTable + "\nwait 1\nscreenshot menu.png\ntap " + kMenuClose +
                         "\nwait 1\nscreenshot menuclosed.png\n" + serve + "wait 66\ntap " +
                         kFirstTable + "\nwait 2\ntap " + kFirstTable + "\nwait 2\nscreenshot closed.png\ntap " +
                         kRecipeButton + "\nwait 1\nscreenshot book.png\ntap " + kFirstCell +
                         "\nwait 1\nscreenshot before.png\ntap " + kUpgrade + "\nwait 1\nscreenshot popup.png\ntap " +
                         kAnywhere + "\nwait 1\nscreenshot after.png\ntap " + kOutside + "\nwait 1\ntap " + kBookBack +
                         "\nwait 1\nscreenshot main.png\nquit\n";
    GameRun run = box.Player("cook").Play(server, script, 220, {"--seed", "7"});
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    auto at = [&run](const char* shot) { return run.folder + "/" + shot; };
    // The menu's paper over the hall floor (clear of the task row), gone once closed; the book's
    // paper covers the screen.
    EXPECT_GT(PixelAt(at("menu.png"), 560, 1000).r, 240) << "the table menu is open";
    EXPECT_LT(PixelAt(at("menuclosed.png"), 560, 1000).r, 240) << "the restaurant shows again";
    EXPECT_GT(PixelAt(at("book.png"), 360, 1000).r, 240) << "the recipe book is open";
    // The detail screen's paper below its button, dimmed while the result popup is over it.
    EXPECT_GT(PixelAt(at("before.png"), 360, 1050).r, 240) << "the recipe's detail screen is open";
    EXPECT_LT(PixelAt(at("popup.png"), 360, 1050).r, 200) << "the result popup is open";
    EXPECT_GT(PixelAt(at("after.png"), 360, 1050).r, 240) << "the result popup is closed";
    // The upgrade took its gold: the main screen's counter after the payment and after the book differ.
    std::vector<uint8_t> before = GoldCounter(at("closed.png")), after = GoldCounter(at("main.png"));
    ASSERT_FALSE(before.empty());
    EXPECT_NE(before, after) << "the cost reached the gold counter";
    EXPECT_LT(PixelAt(at("main.png"), 360, 640).r, 240) << "back on the main screen";
}

}  // namespace
