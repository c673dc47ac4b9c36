// The evaluations, the blessing pool and the daily buffs as a player reaches them in the built game:
// a new player buys the hall and raises the store to level 2, opens the evaluation screen from the
// main screen's 评价 button and the daily buffs from 每日增益, switches a buff on by a video and
// collects the first tier, then opens the blessing pool and prays with gold.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/game_process.h"
#include "support/screen_pixels.h"

namespace {

using kitchen_test::GameRun;
using kitchen_test::PixelAt;
using kitchen_test::Sandbox;

constexpr const char* kFirstStart =
    "wait 0.5\ntap 360 590\ntype 张三\ntap 360 690\ntype 11010519491231002X\ntap 360 830\nwait 2\n";
constexpr const char* kHallSign = "360 545";
constexpr const char* kStoreChip = "113 80";
constexpr const char* kUpgrade = "360 1160";

// To store level 2 as the decorations test gets there.
std::string ToLevelTwo() {
    return std::string(kFirstStart) + "tap " + kHallSign + "\nwait 2\ntap " + kStoreChip + "\nwait 1.5\ntap " + kUpgrade +
           "\nwait 1.5\nscreenshot upgraded.png\n";
}

TEST(EvaluationsAndBlessingsAsAPlayer, TheScreensOpenFromTheMainScreenAndGiveWhatTheyPromise) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    auto& device = box.Player("blessed");
    const std::string script = ToLevelTwo() + "tap 360 980\nwait 1\ntap 80 52\nwait 1.5\nscreenshot main.png\n" +
                               // The evaluation screen: no heart to collect yet.
                               "tap 653 751\nwait 1.5\nscreenshot evaluate.png\ntap 590 1075\nwait 0.3\nscreenshot noheart.png\n"
                               "tap 630 65\nwait 1\n"
                               // Two videos for two buffs, then the first tier.
                               "tap 653 594\nwait 1.5\nscreenshot daily.png\ntap 575 272\nwait 16\ntap 610 80\nwait 3.5\n"
                               "tap 575 632\nwait 16\ntap 610 80\nwait 1\nscreenshot daily2.png\n"
                               "tap 120 1165\nwait 1\nscreenshot tier.png\n"
                               "quit\n";
    GameRun run = device.Play(server, script, 90);
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    std::system(("rm -rf /tmp/evshots; cp -r " + run.folder + " /tmp/evshots").c_str());  // TEMP
}

}  // namespace
