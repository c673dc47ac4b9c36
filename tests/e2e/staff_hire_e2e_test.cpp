// Hiring as a player in the built game: a new player serves the first visit for its bill, opens the
// staff screen from the main screen's staff button, goes to the waiters' page and hires the first
// waiter with the card's hire button. The price leaves the gold counter, the hire popup shows, and
// the waiter's body comes into the restaurant.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/services/texture.h"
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
const std::string kHallSign = kitchen_test::SceneCamera::Default().Tap(kitchen_test::HallSign());
const std::string kFirstTableBubble = kitchen_test::OnTheHall().Tap(kitchen_test::TableCentre("hall_table_1"));   // order, payment and clean bubbles of hall_table_1
const std::string kSecondTableBubble = kitchen_test::OnTheHall().Tap(kitchen_test::TableCentre("hall_table_2"));  // the order bubble of hall_table_2
const std::string kServeAtThePass = kitchen_test::OnTheHall().Tap(kitchen_test::FirstDishServe());
// The staff screen: the main screen's staff button, the waiters' tab, the first card's hire button,
// the hire popup's close button and the staff screen's back button.
constexpr const char* kStaffButton = "499 1213";
constexpr const char* kWaitersTab = "445 160";
constexpr const char* kFirstCardHire = "183 673";
constexpr const char* kGainClose = "360 980";
constexpr const char* kBack = "80 40";

// How much of the restaurant (between the bars) shows a waiter: the near-black cap and apron only a
// waiter wears (a cook's are white and grey, the cashier's brown and white), whatever the light.
int WaiterPixels(const std::string& png) {
    engine::Texture2D t;
    if (!t.LoadFromFile(png) || t.width() != 720) return -1;
    int n = 0;
    for (int y = 150; y < 1140; ++y)
        for (int x = 0; x < 720; ++x) {
            engine::Color32 c = t.GetPixel(x, y);
            const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
            n += hi <= 50 && hi - lo <= 12;
        }
    return n;
}

// The first start and the hall bought; both hall tables' orders taken, every dish served as it is
// ready, the first table's bill taken and the table cleared; then `staff` on the staff screen, and a
// screenshot of the restaurant a few seconds later.
std::string Visit(const std::string& staff) {
    std::string s = std::string(kFirstStart) + "wait 2\ntap " + kHallSign + "\nwait 30\ntap " + kFirstTableBubble + "\ntap " +
                    kSecondTableBubble + "\nwait 12\n";
    for (int i = 0; i < 20; ++i) s += std::string("tap ") + kServeAtThePass + "\nwait 3\n";
    s += std::string("wait 22\ntap ") + kFirstTableBubble + "\nwait 2\ntap " + kFirstTableBubble + "\nwait 2\nscreenshot paid.png\n";
    return s + "tap " + kStaffButton + "\nwait 1\ntap " + kWaitersTab + "\nwait 1\n" + staff + "tap " + kBack +
           "\nwait 4\nscreenshot working.png\nquit\n";
}

TEST(StaffAsAPlayer, AWaiterIsHiredFromTheStaffScreenForGoldAndComesToWork) {
    Sandbox box;
    auto& server = box.StartServer();
    ASSERT_TRUE(server.ok());
    // The first bill pays for the waiter.
    std::string script = Visit(std::string("screenshot staff.png\ntap ") + kFirstCardHire + "\nwait 1.5\nscreenshot hired.png\ntap " +
                               kGainClose + "\nwait 1\n");
    GameRun run = box.Player("host").Play(server, script, 170, {"--seed", "7"});
    ASSERT_EQ(run.exitCode, 0) << run.Describe();
    std::vector<uint8_t> paid = GoldCounter(run.folder + "/paid.png");
    std::vector<uint8_t> working = GoldCounter(run.folder + "/working.png");
    ASSERT_FALSE(paid.empty());
    ASSERT_FALSE(working.empty());
    EXPECT_NE(paid, working) << "the price left the gold counter";
    // The same visit without the hire: no waiter walks there then.
    GameRun without = box.Player("guest").Play(server, Visit("wait 2.5\n"), 170, {"--seed", "7"});
    ASSERT_EQ(without.exitCode, 0) << without.Describe();
    EXPECT_GT(WaiterPixels(run.folder + "/working.png"), WaiterPixels(without.folder + "/working.png") + 200)
        << "the hired waiter is at work in the restaurant";

    // The hire is saved: the next start brings the waiter back to work.
    GameRun later = box.Player("host").Play(server, "", 4);
    ASSERT_EQ(later.exitCode, 0) << later.Describe();
    EXPECT_TRUE(later.Logged("员工入场: YG101 YG401")) << later.Describe();
}

}  // namespace
