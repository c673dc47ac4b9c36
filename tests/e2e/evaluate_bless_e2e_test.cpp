// The evaluations, the blessing pool and the daily buffs as a player reaches them in the built game:
// a new player buys the hall and raises the store to level 2, opens the evaluation screen from the
// main screen's 评价 button and the daily buffs from 每日增益, switches a buff on by a video and
// collects the first tier, then opens the blessing pool from the hall's button and makes the tutorial's free prayer.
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

constexpr const char* kFirstStart =
    "wait 0.5\n" KITCHEN_REAL_NAME_FORM "wait 2\n";
const std::string kHallSign = kitchen_test::SceneCamera::Default().Tap(kitchen_test::HallSign());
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
                               "tap 120 1165\nwait 1\nscreenshot tier.png\ntap 360 873\nwait 1\ntap 630 116\nwait 1\n"
                               // The blessing pool from the hall's button: the tutorial's free prayer.
                               "tap " + kitchen_test::OnTheHall().Tap(kitchen_test::BlessButton()) + "\nwait 2\nscreenshot bless.png\ntap 360 640\nwait 0.5\nscreenshot bless2.png\n"
                               "tap 130 825\nwait 1.5\nscreenshot blessed.png\ntap 360 873\nwait 1\nscreenshot bless3.png\n"
                               "tap 360 640\nwait 0.5\nscreenshot bless4.png\n"
                               "quit\n";
    GameRun run = device.Play(server, script, 90);
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    auto at = [&](const char* shot, int x, int y) { return PixelAt(run.folder + "/" + shot, x, y); };
    auto near = [](engine::Color32 c, int r, int g, int b) {
        return std::abs(c.r - r) < 16 && std::abs(c.g - g) < 16 && std::abs(c.b - b) < 16;
    };
    EXPECT_TRUE(near(at("evaluate.png", 360, 600), 246, 226, 190)) << "the message wall is open";
    EXPECT_FALSE(near(at("daily.png", 380, 215), 110, 190, 110)) << "no buff runs before its video";
    EXPECT_TRUE(near(at("daily2.png", 380, 215), 110, 190, 110)) << "the first buff runs after its video";
    EXPECT_TRUE(near(at("daily2.png", 380, 575), 110, 190, 110)) << "and the third";
    EXPECT_TRUE(near(at("daily2.png", 120, 1160), 252, 200, 90) || at("daily2.png", 120, 1160).r > 230)
        << "the first tier can be collected";
    // The blessing pool: the tutorial's mask, then the ring with its first cell orange and one
    // cell collected by the free prayer.
    EXPECT_LT(at("bless.png", 360, 400).r, 150) << "the tutorial dims the screen";
    // (Orange, or orange dimmed when the free prayer's draw took that very cell.)
    const engine::Color32 first = at("bless4.png", 360, 265);
    EXPECT_TRUE(near(first, 245, 150, 50) || near(first, 122, 75, 25)) << "the first ring starts with an orange cell";

    // The next start: the diamonds of the tier, the two videos and the prayer's count are kept.
    GameRun later = device.Play(server, "wait 2\nquit\n", 20);
    ASSERT_EQ(later.exitCode, 0) << later.Describe();
    EXPECT_TRUE(later.Logged("\"tmp_diamond\":10")) << later.log;
    EXPECT_TRUE(later.Logged("\"total_ad\":2")) << later.Describe();
    EXPECT_TRUE(later.Logged("\"tmp_scenelevel\":2")) << later.Describe();
}

}  // namespace
