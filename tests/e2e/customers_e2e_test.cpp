// One visit served by a player: the built game, headless against the local server, lets the first
// customer group sit at the first hall table; the script taps its order bubble, the pass's serve
// button once the kitchen is done, the payment bubble once the group has eaten and the clean bubble.
// The gold counter of the main screen shows the bill.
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

// Canvas points (720 x 1280, from the top-left corner) at the main screen's default camera.
constexpr const char* kFirstStart =
    "wait 0.5\n" KITCHEN_REAL_NAME_FORM;
// Scene points, with the camera on the hall once its sign is bought.
const std::string kFirstTableBubble = kitchen_test::OnTheHall().Tap(kitchen_test::TableCentre("hall_table_1"));  // order, payment and clean bubbles of hall_table_1
const std::string kServeAtThePass = kitchen_test::OnTheHall().Tap(kitchen_test::FirstDishServe());
// The hall's lock sign at the default camera: buying it places the hall's tables.
const std::string kHallSign = kitchen_test::SceneCamera::Default().Tap(kitchen_test::HallSign());

TEST(CustomersAsAPlayer, OneVisitIsServedByTapsAndThePaymentShowsOnTheGoldCounter) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    // The hall is bought first (its tables work once their decorations are placed). The first group
    // walks in and sits within 30 s; ordering takes 6 s and cooking at most 8 s; a
    // group of two eats 30 s and one of four 60 s, so the payment bubble shows by then either way.
    std::string script = std::string(kFirstStart) + "wait 2\ntap " + kHallSign + "\nwait 30\nscreenshot before.png\ntap " + kFirstTableBubble +
                         "\nwait 16\nscreenshot cooked.png\ntap " + kServeAtThePass + "\nwait 66\ntap " + kFirstTableBubble +
                         "\nwait 2\nscreenshot paid.png\ntap " + kFirstTableBubble + "\nwait 2\nquit\n";
    GameRun run = box.Player("host").Play(server, script, 125, {"--seed", "7"});
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    EXPECT_TRUE(run.Logged("顾客生成开始")) << run.Describe();
    std::vector<uint8_t> before = GoldCounter(run.folder + "/before.png");
    std::vector<uint8_t> paid = GoldCounter(run.folder + "/paid.png");
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(paid.empty());
    EXPECT_NE(before, paid) << "the bill reached the gold counter";
}

}  // namespace
