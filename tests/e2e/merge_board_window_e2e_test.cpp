// The merge board played with the mouse in a window: a new player clicks the main screen's merge
// button, clicks the role twice, drags one new piece onto the other with the mouse held down, and
// sees the merge (the slot it came from empties, the help opens).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/game_process.h"
#include "support/window_play.h"

namespace {

using kitchen_test::Sandbox;
using kitchen_test::VirtualDisplay;
using Point = kitchen_test::CanvasPoint;

constexpr Point kMergeButton{79, 1213}, kRole{360, 233};
// Slot i's centre: 7 slots a row, 148 canvas units (2/3 of a point each) apart.
Point Slot(int i) {
    return {static_cast<float>((26 + (i % 7) * 148 + 70) * 2 / 3), static_cast<float>((560 + (i / 7) * 148 + 70) * 2 / 3)};
}
// An empty slot's tan, and a first-chain piece's green.
[[maybe_unused]] bool EmptySlot(const int* c) {
    return std::abs(c[0] - 196) < 14 && std::abs(c[1] - 164) < 14 && std::abs(c[2] - 122) < 14;
}
[[maybe_unused]] bool Piece(const int* c) { return c[1] > c[0] + 25 && c[1] > c[2] + 40; }

TEST(MergeBoardInAWindow, PiecesAreProducedAndMergedWithTheMouse) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "this build has no window backend";
#else
    Sandbox box;
    kitchen_test::WindowStart start(box, "window", "merge_board_window");
    if (!start.CanRun()) GTEST_SKIP() << start.display().error();
    std::string error;
    ASSERT_TRUE(start.Start(error)) << error;
    VirtualDisplay& display = start.display();
    kitchen_test::WindowPlay& play = start.play();
    ASSERT_TRUE(start.PassRealNameForm(error)) << error;
    ASSERT_TRUE(start.MainScreen(error)) << error;

    ASSERT_TRUE(play.TapUntilLogged(kMergeButton, "Show MergeUI")) << play.Failed("the merge button opened nothing");
    ASSERT_TRUE(display.WaitForScreen(play.At(Slot(0), Piece), 10)) << play.Failed("no first piece on the board");
    ASSERT_TRUE(display.WaitForScreen(play.At(Slot(1), EmptySlot), 10)) << play.Failed("slot 1 is not empty");
    play.Shoot("1_board");
    // The role gives a piece at most once a second while the tutorial runs.
    ASSERT_TRUE(play.TapUntil(kRole, play.At(Slot(1), Piece))) << play.Failed("the role produced nothing");
    ASSERT_TRUE(play.TapUntil(kRole, play.At(Slot(2), Piece), 5)) << play.Failed("the role produced no second piece");
    play.Shoot("2_produced");
    ASSERT_TRUE(display.Drag(Slot(2).x, Slot(2).y, Slot(1).x, Slot(1).y)) << display.error();
    ASSERT_TRUE(display.WaitForScreen(play.At(Slot(2), EmptySlot), 10)) << play.Failed("the dragged piece did not merge");
    EXPECT_TRUE(play.Logged("Show MergeExplainUI", 10)) << play.Failed("the first merge opens the help");
    play.Shoot("3_merged");
#endif
}

}  // namespace
