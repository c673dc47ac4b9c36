// Recipe development as a player meets it: the built game, headless against the local server. A new
// player opens development from the main screen, where the recipe guide leads: past its first hint,
// the guided stage takes the main-dish piece dropped beside the scroll back to its slot, then the
// piece goes onto the scroll, the recipe is tapped out and is owned on the next start. The game logs
// nothing once loaded, so the screens and the next start's report tell.
#include <gtest/gtest.h>

#include <string>

#include "support/game_process.h"
#include "support/screen_pixels.h"

namespace {

using kitchen_test::GameRun;
using kitchen_test::PixelAt;
using kitchen_test::Sandbox;

// Canvas points (720 x 1280, from the top-left corner).
constexpr const char* kFirstStart =
    "wait 0.5\n" KITCHEN_REAL_NAME_FORM "wait 2\n";
// Development opens once the first task is received: the task row, the first row's receive button,
// the reward screen's button and the task screen's close.
constexpr const char* kFirstTask = "tap 227 1077\nwait 1\ntap 613 803\nwait 1.5\ntap 360 873\nwait 1.5\ntap 646 570\nwait 1\n";
constexpr const char* kDevButton = "359 1213";  // the main screen's development button
constexpr const char* kHint = "360 840";        // the guide's first hint, over the slots
constexpr const char* kMainPiece = "415 793";   // the fourth slot: the main-dish piece
constexpr const char* kBeside = "600 1150";     // an empty spot below the slots
constexpr const char* kScroll = "400 413";      // the scroll, the drop target
constexpr const char* kScrollTap = "400 380";   // on the scroll before and after it rises

TEST(RecipeDevelopmentAsAPlayer, ADraggedPieceOnTheScrollDevelopsANewRecipeThatIsKept) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    auto& device = box.Player("developer");
    std::string script = std::string(kFirstStart) + kFirstTask + "tap " + kDevButton + "\nwait 1\nscreenshot hint.png\nwait 1.5\ntap " + kHint +
                         "\nwait 2\nscreenshot dev.png\n" +
                         "drag " + kMainPiece + " " + kBeside + " over 0.5\nwait 0.8\nscreenshot beside.png\n" +
                         "drag " + kMainPiece + " " + kScroll + " over 0.6\nwait 0.6\nscreenshot dropped.png\n" +
                         "tap " + kScrollTap + "\nwait 0.6\ntap " + kScrollTap + "\nwait 2.5\nscreenshot card.png\n" +
                         "tap " + kScrollTap + "\nwait 1.5\nscreenshot closed.png\nquit\n";
    GameRun first = device.Play(server, script, 40);
    ASSERT_EQ(first.exitCode, 0) << first.Describe();
    auto shot = [&](const char* name, int x, int y) { return PixelAt(first.folder + "/" + name, x, y); };
    // The recipe guide meets the player on the development screen: its first hint over the slots.
    EXPECT_GT(shot("hint.png", 360, 880).r, 230) << "the first hint's box";
    EXPECT_LT(shot("hint.png", 60, 1100).r, 130) << "the rest dimmed";
    // The main-dish piece in its slot, and back in it after the drop beside the scroll, which
    // started nothing (no mask).
    engine::Color32 piece = shot("dev.png", 415, 770);
    EXPECT_GT(piece.r, 200) << "the development screen shows the main-dish piece";
    EXPECT_EQ(shot("beside.png", 415, 770).r, piece.r) << "the piece came back to its slot";
    EXPECT_LT(shot("beside.png", 60, 1000).r, 130) << "the guide's overlay waits for a development";
    // The dark mask while the recipe is recalled, the card once revealed, gone at the close.
    EXPECT_LT(shot("dropped.png", 60, 1000).r, 130) << "the mask is up";
    EXPECT_GT(shot("dropped.png", 400, 440).r, 200) << "the piece's picture on the scroll";
    EXPECT_GT(shot("card.png", 360, 800).r, 230) << "the recipe card shows";
    EXPECT_GT(shot("closed.png", 60, 1000).r, 200) << "back to choosing";

    // The next start reports seven owned recipes: the six starters and the developed one.
    GameRun later = device.Play(server, "wait 2\nquit\n", 20);
    ASSERT_EQ(later.exitCode, 0) << later.Describe();
    EXPECT_TRUE(later.Logged("\"tmp_recipe\":7")) << later.Describe();
}

}  // namespace
