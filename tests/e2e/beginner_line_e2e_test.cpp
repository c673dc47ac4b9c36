// The beginner line as a new player plays it: the built game, headless against the local server, on
// a device that is guided (no --skip-guide). The script reads each line of the story and taps on, names
// the shop, watches the six dishes, buys the hall through the focus mask, reads the serving hints, is
// led by the merge line to the board (one produce, the first merge) and then serves the first group.
// The next start finds both lines finished and the name kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_process.h"
#include "support/scene_points.h"
#include "support/screen_pixels.h"

namespace {

using kitchen_test::GameRun;
using kitchen_test::GoldCounter;
using kitchen_test::Sandbox;

// Canvas points (720 x 1280, from the top-left corner).
constexpr const char* kFirstStart =
    "wait 0.5\n" KITCHEN_REAL_NAME_FORM;
// A dialogue line is typed out within 4 s; then a tap anywhere goes on.
constexpr const char* kNextLine = "wait 4.5\ntap 360 640\n";
constexpr const char* kNameField = "300 612";
constexpr const char* kNameSure = "360 735";
constexpr const char* kHallSign = "360 640";     // the hall's lock sign in the hole, the camera on it
constexpr const char* kUnlockCost = "360 955";   // the locked-area panel's cost button in the hole
constexpr const char* kSettingButton = "77 170";
// The merge line: the main screen's merge button, the board's role, its first two slots, the help's
// close and the board's back.
constexpr const char* kMergeButton = "79 1213";
constexpr const char* kRole = "360 233";
constexpr const char* kSlot0 = "64 420";
constexpr const char* kSlot1 = "162 420";
constexpr const char* kExplainClose = "360 860";
constexpr const char* kBoardBack = "80 40";
// Where the line leaves the camera (on the hall, its last camera step's point): the first table's
// bubbles and the pass's serve button.
const kitchen_test::SceneCamera kOnTheHall = kitchen_test::SceneCamera::On({0, -1.2f});
const std::string kFirstTableBubble = kOnTheHall.Tap(kitchen_test::TableCentre("hall_table_1"));
const std::string kServeAtThePass = kOnTheHall.Tap(kitchen_test::FirstDishServe());
constexpr int kLineNodes = 15;  // "101" to "114" and "125"

// The shop-name line of the settings screen.
std::vector<uint8_t> NameLine(const std::string& png) { return kitchen_test::BlockOf(png, {{228, 318}, {522, 372}}); }

std::string Script() {
    std::string s = std::string("wait 1\n") + kFirstStart;
    s += "wait 6\nscreenshot awake.png\n";                      // the eyes open, the boss's first line
    s += "tap 360 640\n" + std::string(kNextLine) + kNextLine;  // the boss, the elf, the elf's naming hint
    s += "wait 1\nscreenshot name.png\ntap " + std::string(kNameField) + "\n";
    for (int i = 0; i < 8; ++i) s += "key Backspace\n";
    s += "type 小林食堂\nwait 0.3\ntap " + std::string(kNameSure) + "\nwait 1.5\n";
    s += kNextLine;                                             // on to the dishes
    s += "wait 2.5\nscreenshot dishes.png\ntap 360 640\n";     // all six shown: a tap closes them
    s += kNextLine;                                             // the hall hint
    s += "wait 1.5\nscreenshot sign.png\ntap " + std::string(kHallSign) + "\n";
    s += "wait 1.5\nscreenshot unlock.png\ntap " + std::string(kUnlockCost) + "\n";
    s += "wait 2\n" + std::string(kNextLine) + kNextLine;       // the hall is set, how to serve
    s += "wait 0.5\nscreenshot task.png\nwait 1\n" + std::string(kNextLine);  // the task button, its hint
    // The merge line follows at once: the merge button in the hole, one produce, the first merge; the
    // help it opens is closed and the board left.
    s += "wait 1.5\nscreenshot merge_focus.png\ntap " + std::string(kMergeButton) + "\nwait 2\ntap " + kRole +
         "\nwait 3\nscreenshot merge_pieces.png\ndrag " + kSlot1 + " " + kSlot0 + " over 0.5\nwait 2\ntap " +
         kExplainClose + "\nwait 1\ntap " + kBoardBack + "\nwait 1.5\n";
    // The line has ended and the restaurant runs: the first group sits within 30 s, orders in 6 s, the
    // kitchen takes at most 8 s once it has the order, and a group eats at most 60 s.
    // The serve button is tapped every few seconds until the dishes are surely done (a tap on the pass
    // before that only hurries the cooking).
    s += "wait 20\nscreenshot guests.png\ntap " + std::string(kFirstTableBubble) + "\n";
    for (int i = 0; i < 20; ++i) s += "wait 4\ntap " + std::string(kServeAtThePass) + "\n";
    s += "wait 70\nscreenshot eaten.png\ntap " + std::string(kFirstTableBubble) + "\nwait 2\nscreenshot paid.png\ntap " +
         kFirstTableBubble + "\nwait 1\n";
    s += "tap " + std::string(kSettingButton) + "\nwait 1\nscreenshot named.png\nquit\n";
    return s;
}

TEST(BeginnerLineAsAPlayer, ANewPlayerIsLedThroughNameDishesHallAndFirstGuestsAndTheLineStaysFinished) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    auto& device = box.Player("newcomer").Guided();
    GameRun first = device.Play(server, Script(), 300, {"--log"});
    ASSERT_EQ(first.exitCode, 0) << first.Describe();
    // Every node started once, in order, and the game ran after the last one.
    EXPECT_TRUE(first.Logged("GuideFinished False")) << first.Describe();
    EXPECT_EQ(first.CountLogged("analytics: guide_complete"), kLineNodes) << first.Describe();
    EXPECT_TRUE(first.Logged("结束引导 125")) << first.Describe();
    EXPECT_TRUE(first.Logged("SetUserName：小林食堂")) << first.Describe();
    EXPECT_FALSE(first.Logged("子引导错误")) << first.Describe();
    EXPECT_TRUE(first.Logged("顾客生成开始")) << first.Describe();
    // The merge line ran its three steps after the beginner line and finished.
    for (const char* node : {"正在合成引导 201", "正在合成引导 202", "正在合成引导 203", "正在合成引导 209"})
        EXPECT_EQ(first.CountLogged(node), 1) << node << "\n" << first.Describe();
    EXPECT_TRUE(first.Logged("Show MergeExplainUI")) << "the first merge opened the help" << first.Describe();
    const std::string at = first.folder + "/";
    // The opening hides the main screen; the hall's purchase shows it under the mask.
    auto panel = [&](const char* shot, int x, int y) { return kitchen_test::PixelAt(at + shot, x, y); };
    EXPECT_GT(panel("awake.png", 360, 1100).r, 230) << "the dialogue box";
    EXPECT_GT(panel("name.png", 360, 500).r, 230) << "the shop-name screen";
    EXPECT_GT(panel("dishes.png", 140, 480).r, 200) << "the dish rows";
    EXPECT_LT(panel("sign.png", 360, 300).r, 130) << "the mask's surround darkens the scene";
    EXPECT_GT(panel("unlock.png", 360, 955).r, 230) << "the hole over the cost button";
    // The first group paid: the bill reached the gold counter.
    std::vector<uint8_t> before = GoldCounter(at + "guests.png"), paid = GoldCounter(at + "paid.png");
    ASSERT_FALSE(before.empty());
    EXPECT_NE(before, paid) << "the first group's bill";
    EXPECT_TRUE(first.Logged("结账离店")) << first.Describe();

    // The next start: the line is finished (no node runs, nothing is reported) and the name is kept.
    GameRun later = device.Play(server, "wait 3\ntap " + std::string(kSettingButton) + "\nwait 1\nscreenshot named.png\nquit\n",
                                30, {"--log"});
    ASSERT_EQ(later.exitCode, 0) << later.Describe();
    EXPECT_TRUE(later.Logged("GuideFinished True")) << later.Describe();
    EXPECT_FALSE(later.Logged("正在引导")) << later.Describe();
    EXPECT_FALSE(later.Logged("合成引导")) << "the merge line is finished too" << later.Describe();
    EXPECT_FALSE(later.Logged("guide_complete")) << later.Describe();
    std::vector<uint8_t> named = NameLine(at + "named.png");
    ASSERT_FALSE(named.empty());
    EXPECT_EQ(NameLine(later.folder + "/named.png"), named) << "the shop's name after the restart";
}

}  // namespace
