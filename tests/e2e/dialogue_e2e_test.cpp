// A conversation as a player sees it in the built game: F7 on the main screen plays the sample
// conversation; presses continue its lines, the second line offers two branches as buttons, the
// picked branch goes on, and after the last line the dialogue screen is gone.
#include <gtest/gtest.h>

#include <string>

#include "support/game_process.h"
#include "support/screen_pixels.h"

namespace {

using kitchen_test::GameRun;
using kitchen_test::PixelAt;
using kitchen_test::Sandbox;

constexpr const char* kFirstStart =
    "wait 0.5\n" KITCHEN_REAL_NAME_FORM;
// Canvas points: a point of the dialogue box, a press away from the box and the second branch.
constexpr int kBoxX = 360, kBoxY = 1150;
constexpr const char* kElsewhere = "360 300";
constexpr int kBranchX = 360, kBranchY = 840;

bool IsPaper(engine::Color32 c) { return c.r == 255 && c.g == 246 && c.b == 228; }
bool IsBranchButton(engine::Color32 c) { return c.r > 230 && c.g > 180 && c.g < 215 && c.b < 120; }

TEST(DialogueAsAPlayer, ASampleConversationPlaysThroughItsBranchAndCloses) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    std::string tap = std::string("tap ") + kElsewhere + "\nwait 0.5\n";
    std::string script = std::string(kFirstStart) + "wait 3\nscreenshot main.png\nkey F7\nwait 1\nscreenshot talk.png\n" + tap + tap +
                         "screenshot options.png\ntap " + std::to_string(kBranchX) + " " + std::to_string(kBranchY) +
                         "\nwait 0.5\nscreenshot branch.png\n" + tap + tap + "wait 1\nscreenshot closed.png\nquit\n";
    GameRun run = box.Player("new").Play(server, script, 60);
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    auto at = [&](const char* shot, int x, int y) { return PixelAt(run.folder + "/" + shot, x, y); };
    EXPECT_FALSE(IsPaper(at("main.png", kBoxX, kBoxY))) << "no dialogue before the key";
    EXPECT_TRUE(IsPaper(at("talk.png", kBoxX, kBoxY))) << "the dialogue box is up";
    EXPECT_FALSE(IsBranchButton(at("talk.png", kBranchX, kBranchY)));
    EXPECT_TRUE(IsBranchButton(at("options.png", kBranchX, kBranchY))) << "the second line offers its branches";
    EXPECT_TRUE(IsPaper(at("branch.png", kBoxX, kBoxY)));
    EXPECT_FALSE(IsBranchButton(at("branch.png", kBranchX, kBranchY))) << "a picked branch removes the buttons";
    EXPECT_FALSE(IsPaper(at("closed.png", kBoxX, kBoxY))) << "the conversation ended and closed its screen";
}

}  // namespace
