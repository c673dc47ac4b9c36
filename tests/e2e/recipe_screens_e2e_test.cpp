// The table menu and the recipe book as a player reaches them: the built game, headless against the
// local server, lets the first group order at the first hall table; the script taps the table's menu
// board while the dishes are cooked, closes the menu, opens the recipe book from the main screen,
// opens the first recipe, upgrades it, closes the result popup, the detail screen and the book; the
// main screen's gold counter shows the cost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/texture.h"
#include "support/game_process.h"

namespace {

using kitchen_test::GameRun;
using kitchen_test::Sandbox;

// Canvas points (720 x 1280, from the top-left corner) at the main screen's default camera.
constexpr const char* kFirstStart =
    "wait 0.5\ntap 360 590\ntype 张三\ntap 360 690\ntype 11010519491231002X\ntap 360 830\n";
constexpr const char* kHallSign = "360 545";          // buying it places the hall's tables
constexpr const char* kFirstTableBubble = "40 895";   // the order bubble of hall_table_1
constexpr const char* kMenuBoard = "165 960";         // that table's menu board, shown while it waits
constexpr const char* kMenuClose = "627 187";         // the table menu's close button
constexpr const char* kRecipeButton = "219 1213";     // the main screen's recipe button
constexpr const char* kFirstCell = "140 374";         // the book's first cell (a starter recipe)
constexpr const char* kUpgrade = "360 830";           // the detail screen's upgrade button
constexpr const char* kAnywhere = "360 640";          // the result popup closes on any tap
constexpr const char* kOutside = "360 60";            // outside the detail panel: its backdrop
constexpr const char* kBookBack = "80 53";            // the book's back button

// The pixels of the gold counter in a screenshot (empty when unreadable).
std::vector<uint8_t> GoldCounter(const std::string& png) {
    engine::Texture2D t;
    if (!t.LoadFromFile(png) || t.width() != 720) return {};
    std::vector<uint8_t> out;
    for (int y = 36; y < 84; ++y)
        for (int x = 400; x < 490; ++x) {
            engine::Color32 c = t.GetPixel(x, y);
            out.insert(out.end(), {c.r, c.g, c.b});
        }
    return out;
}

engine::Color32 PixelAt(const std::string& png, int x, int y) {
    engine::Texture2D t;
    if (!t.LoadFromFile(png) || t.width() != 720) return {0, 0, 0, 0};
    return t.GetPixel(x, y);
}

TEST(RecipeScreensAsAPlayer, TheTableMenuAndTheRecipeBookOpenUpgradeAndClose) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    // The first group sits within 30 s; ordering takes 6 s, then the board shows until it is served.
    std::string script = std::string(kFirstStart) + "wait 2\ntap " + kHallSign + "\nwait 30\ntap " + kFirstTableBubble +
                         "\nwait 7\ntap " + kMenuBoard + "\nwait 1\nscreenshot menu.png\ntap " + kMenuClose +
                         "\nwait 1\nscreenshot closed.png\ntap " + kRecipeButton + "\nwait 1\nscreenshot book.png\ntap " +
                         kFirstCell + "\nwait 1\nscreenshot before.png\ntap " + kUpgrade + "\nwait 1\nscreenshot popup.png\ntap " +
                         kAnywhere + "\nwait 1\nscreenshot after.png\ntap " + kOutside + "\nwait 1\ntap " + kBookBack +
                         "\nwait 1\nscreenshot main.png\nquit\n";
    GameRun run = box.Player("cook").Play(server, script, 70, {"--seed", "7"});
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    for (const char* screen : {"Show MenuUI", "Show RecipeUI", "Show RecipeInfoUI", "Show RecipeUpgradeUI"})
        EXPECT_TRUE(run.Logged(screen)) << screen << "\n" << run.Describe();
    EXPECT_TRUE(run.Logged("菜谱升级 R001 0:1")) << run.Describe();
    auto at = [&run](const char* shot) { return run.folder + "/" + shot; };
    // The menu's paper in the middle, gone once closed; the book's paper covers the screen.
    EXPECT_GT(PixelAt(at("menu.png"), 360, 1100).r, 240) << "the table menu is open";
    EXPECT_LT(PixelAt(at("closed.png"), 360, 640).b, 200) << "the restaurant shows again";
    EXPECT_GT(PixelAt(at("book.png"), 360, 1250).r, 240) << "the recipe book is open";
    // The upgrade took its gold: the main screen's counter before the book and after it differ (the
    // group still waits for its dishes, so nothing else was paid meanwhile).
    std::vector<uint8_t> before = GoldCounter(at("closed.png")), after = GoldCounter(at("main.png"));
    ASSERT_FALSE(before.empty());
    EXPECT_NE(before, after) << "the cost reached the gold counter";
    EXPECT_LT(PixelAt(at("main.png"), 360, 1250).r, 240) << "back on the main screen";
}

}  // namespace
