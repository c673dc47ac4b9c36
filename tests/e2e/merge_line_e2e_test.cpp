// The merge line as a player meets it: the built game, headless against the local server. A new player
// (started past the beginner line, which also counts the merge line as done for that run) receives the
// first task's reward, which opens the merge board's system. The next start is guided: the line points
// at the main screen's merge button, has the role produce one piece and the two pieces merged, and is
// finished; the recipe line, due at the same start, waits for it to end. The start after that runs
// no node of the merge line.
#include <gtest/gtest.h>

#include <string>

#include "support/game_process.h"
#include "support/screen_pixels.h"

namespace {

using kitchen_test::GameRun;
using kitchen_test::Sandbox;

// Canvas points (720 x 1280, from the top-left corner).
constexpr const char* kTaskRow = "227 1077";       // the main screen's task row
constexpr const char* kFirstReceive = "613 803";   // the task screen's first receive button
constexpr const char* kTakeReward = "360 872";   // the reward screen's 收下
constexpr const char* kTaskClose = "646 570";
constexpr const char* kMergeButton = "79 1213";    // the main screen's merge button, in the hole
constexpr const char* kRole = "360 233";           // the role that is hit to produce
constexpr const char* kExplainClose = "360 860";   // the help the first merge opens
struct Point {
    int x, y;
};
// Slot i's centre: 7 slots a row, 148 canvas units apart (2/3 of a point each).
Point Slot(int i) { return {(26 + (i % 7) * 148 + 70) * 2 / 3, (560 + (i / 7) * 148 + 70) * 2 / 3}; }
std::string At(Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

TEST(MergeLineAsAPlayer, TheLineLeadsToTheBoardThroughOneProduceAndTheFirstMergeAndStaysFinished) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    auto& device = box.Player("merger");
    // A scripted start: both lines are skipped; the first task's reward opens the board's system.
    GameRun first = device.Play(server,
                                std::string("wait 0.5\n") + KITCHEN_REAL_NAME_FORM + "wait 2\ntap " + kTaskRow +
                                    "\nwait 1.5\ntap " + kFirstReceive + "\nwait 2\ntap " + kTakeReward + "\nwait 1.5\ntap " + kTaskClose +
                                    "\nwait 1\nscreenshot received.png\nquit\n",
                                30, {"--log"});
    ASSERT_EQ(first.exitCode, 0) << first.Describe();
    EXPECT_TRUE(first.Logged("跳过合成引导")) << first.Describe();
    ASSERT_TRUE(first.Logged("Show RewardUI")) << "the first task's reward" << first.Describe();
    EXPECT_FALSE(first.Logged("正在合成引导")) << first.Describe();

    // The guided start: the beginner line is finished, the merge line runs its three steps.
    device.Guided();
    std::string script = "wait 3\nscreenshot focus.png\ntap " + std::string(kMergeButton) + "\nwait 2\n" +
                         "screenshot role.png\nwait 1\ntap " + kRole + "\nwait 3\nscreenshot pieces.png\n" + "drag " +
                         At(Slot(1)) + " " + At(Slot(0)) + " over 0.5\nwait 2\nscreenshot merged.png\ntap " +
                         kExplainClose + "\nwait 1\n" + "tap " + kRole + "\nwait 1.5\ntap " + kRole +
                         "\nwait 1.5\nscreenshot after.png\nquit\n";
    GameRun guided = device.Play(server, script, 40, {"--log"});
    ASSERT_EQ(guided.exitCode, 0) << guided.Describe();
    EXPECT_TRUE(guided.Logged("GuideFinished True")) << guided.Describe();
    for (const char* node : {"正在合成引导 201", "正在合成引导 202", "正在合成引导 203"})
        EXPECT_EQ(guided.CountLogged(node), 1) << node << "\n" << guided.Describe();
    EXPECT_TRUE(guided.Logged("Show MergeUI")) << guided.Describe();
    EXPECT_TRUE(guided.Logged("Show MergeExplainUI")) << "the first merge ends the board's tutorial" << guided.Describe();
    EXPECT_FALSE(guided.Logged("子引导错误")) << guided.Describe();
    const std::string at = guided.folder + "/";
    EXPECT_LT(kitchen_test::PixelAt(at + "focus.png", 360, 400).r, 130) << "the mask darkens the main screen";
    // The produced piece sits in slot 1 beside the board's first piece; slot 2 is empty.
    const Point s0 = Slot(0), s1 = Slot(1), s2 = Slot(2);
    const engine::Color32 empty = kitchen_test::PixelAt(at + "pieces.png", s2.x, s2.y);
    EXPECT_NE(kitchen_test::PixelAt(at + "pieces.png", s0.x, s0.y).g, empty.g) << "the first piece";
    EXPECT_NE(kitchen_test::PixelAt(at + "pieces.png", s1.x, s1.y).g, empty.g) << "the produced piece";
    EXPECT_TRUE(guided.Logged("结束引导 209")) << guided.Describe();
    // The recipe line, due at the same start, waited for the merge line and then ran.
    const std::string log = kitchen_test::ReadFile(guided.folder + "/log.txt");
    const size_t waited = log.find("正在菜谱引导 等待其他引导结束"), mergeEnd = log.find("结束引导 209"),
                 recipe = log.find("正在菜谱引导 30");
    ASSERT_NE(waited, std::string::npos) << guided.Describe();
    ASSERT_NE(recipe, std::string::npos) << guided.Describe();
    EXPECT_LT(waited, mergeEnd);
    EXPECT_LT(mergeEnd, recipe) << "no node of the recipe line ran before the merge line ended";

    GameRun later = device.Play(server, "wait 3\ntap " + std::string(kMergeButton) + "\nwait 1.5\nquit\n", 20, {"--log"});
    ASSERT_EQ(later.exitCode, 0) << later.Describe();
    EXPECT_FALSE(later.Logged("正在合成引导")) << later.Describe();
    EXPECT_TRUE(later.Logged("Show MergeUI")) << "the button opens the board itself" << later.Describe();
}

}  // namespace
