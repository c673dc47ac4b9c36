// The merge board as a player meets it: the built game, headless against the local server. A new
// player opens the board with the main screen's merge button, hits the role twice for two more
// first-level pieces, drags one onto the other (the first merge, which also ends the tutorial and
// opens the help), moves the other into an empty slot, and finds the board as it left it on the next
// start, where the energy spent comes back while the board is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_process.h"
#include "support/screen_pixels.h"

namespace {

using kitchen_test::BlockOf;
using kitchen_test::CanvasBlock;
using kitchen_test::GameRun;
using kitchen_test::PixelAt;
using kitchen_test::Sandbox;

// Canvas points (720 x 1280, from the top-left corner).
constexpr const char* kFirstStart =
    "wait 0.5\n" KITCHEN_REAL_NAME_FORM "wait 2\n";
constexpr const char* kMergeButton = "79 1213";  // the main screen's merge button
constexpr const char* kRole = "360 233";         // the role that is hit to produce
constexpr const char* kExplainClose = "360 860";
// Slot i's centre: 7 slots a row, 148 canvas units apart (2/3 of a point each).
struct Point {
    int x, y;
};
Point Slot(int i) { return {(26 + (i % 7) * 148 + 70) * 2 / 3, (560 + (i / 7) * 148 + 70) * 2 / 3}; }
// The digits of the energy widget's count ("29/100") in the board's top bar.
constexpr CanvasBlock kEnergyCount{{540, 30}, {612, 54}};
std::string At(Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

TEST(MergeBoardAsAPlayer, PiecesAreProducedMergedAndMovedAndTheBoardIsKeptAcrossAStart) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    auto& device = box.Player("merger");
    std::string script = std::string(kFirstStart) + "tap " + kMergeButton + "\nwait 1.5\nscreenshot opened.png\n" +
                         "tap " + kRole + "\nwait 1.5\ntap " + kRole + "\nwait 1.5\nscreenshot produced.png\n" +
                         "drag " + At(Slot(1)) + " " + At(Slot(0)) + " over 0.5\nwait 1.5\nscreenshot merged.png\n" +
                         "tap " + kExplainClose + "\nwait 1\n" +
                         "drag " + At(Slot(2)) + " " + At(Slot(10)) + " over 0.5\nwait 1.5\nscreenshot moved.png\nquit\n";
    GameRun first = device.Play(server, script, 40);
    ASSERT_EQ(first.exitCode, 0) << first.Describe();
    auto shot = [&](const std::string& run, const char* name, Point p) { return PixelAt(run + "/" + name, p.x, p.y); };
    const std::string& f = first.folder;
    const engine::Color32 empty = shot(f, "opened.png", Slot(1));
    const engine::Color32 firstPiece = shot(f, "opened.png", Slot(0));
    EXPECT_NE(firstPiece.g, empty.g) << "a new board holds its first piece in slot 0";
    EXPECT_EQ(shot(f, "produced.png", Slot(1)).g, firstPiece.g) << "the role produced into slot 1";
    EXPECT_EQ(shot(f, "produced.png", Slot(2)).g, firstPiece.g) << "... and into slot 2";
    EXPECT_EQ(shot(f, "produced.png", Slot(3)).g, empty.g);
    // The merge leaves slot 1 empty and a piece of the next level (drawn lighter) in slot 0.
    EXPECT_EQ(shot(f, "moved.png", Slot(1)).g, empty.g) << "the dragged piece merged away";
    EXPECT_GT(shot(f, "moved.png", Slot(0)).b, firstPiece.b) << "the next level shows in slot 0";
    EXPECT_EQ(shot(f, "moved.png", Slot(2)).g, empty.g) << "the other piece left slot 2";
    EXPECT_EQ(shot(f, "moved.png", Slot(10)).g, firstPiece.g) << "... for slot 10";

    // The next start shows the same board, and with the board open a spent point comes back.
    GameRun later = device.Play(server, std::string("wait 2\ntap ") + kMergeButton +
                                            "\nwait 1.5\nscreenshot again.png\nwait 125\nscreenshot rested.png\nquit\n",
                                140);
    ASSERT_EQ(later.exitCode, 0) << later.Describe();
    // Slot centres only: the frame of the selected piece lies outside them.
    for (int i = 0; i < 42; ++i) {
        engine::Color32 before = shot(f, "moved.png", Slot(i)), after = shot(later.folder, "again.png", Slot(i));
        EXPECT_EQ(std::vector<int>({before.r, before.g, before.b}), std::vector<int>({after.r, after.g, after.b}))
            << "slot " << i << " is the same after the restart";
    }
    EXPECT_NE(BlockOf(later.folder + "/again.png", kEnergyCount), BlockOf(later.folder + "/rested.png", kEnergyCount))
        << "the energy count rose while the board was open";
    EXPECT_FALSE(BlockOf(later.folder + "/again.png", kEnergyCount).empty());
}

}  // namespace
