// The built game headless with a seed plays the same day twice: a new player on a fresh device and a
// fresh server whose clock stands still gets through the real-name form, buys the hall and leaves
// the restaurant to run; both runs log the same visits in the same order and end on the same picture
// (the same customers where they are, the same gold on the counter).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/game_process.h"
#include "support/scene_points.h"

namespace {

using kitchen_test::CountOf;
using kitchen_test::GameRun;
using kitchen_test::Sandbox;

// The real-name form, then the hall's lock sign at the default camera.
const std::string kScript =
    "wait 0.5\n" KITCHEN_REAL_NAME_FORM
    "wait 2\ntap " + kitchen_test::SceneCamera::Default().Tap(kitchen_test::HallSign()) + "\nwait 150\nscreenshot end.png\nquit\n";

// The lines of the customer groups (arrivals at tables, orders, payments, angry leaves), in order.
std::vector<std::string> VisitLines(const std::string& log) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.find("【CustomerGroupController】") != std::string::npos) lines.push_back(line);
    return lines;
}

GameRun PlayDay(Sandbox& box) {
    auto& server = box.StartServer({"--fixed-time", "1780279200000"});
    if (!server.ok()) return {};
    return box.Player("seeded").Play(server, kScript, 200, {"--seed", "11", "--log"}, 240);
}

TEST(SeededDayHeadless, TheSameSeedAndSavePlayTheSameDay) {
    Sandbox first, second;
    GameRun a = PlayDay(first);
    ASSERT_EQ(a.exitCode, 0) << a.Describe();
    GameRun b = PlayDay(second);
    ASSERT_EQ(b.exitCode, 0) << b.Describe();

    std::vector<std::string> va = VisitLines(a.log), vb = VisitLines(b.log);
    EXPECT_GE(CountOf(a.log, " 入座 "), 2) << "groups came and sat: " << a.Describe();
    EXPECT_EQ(va, vb);
    EXPECT_FALSE(a.Logged("[Error] 【")) << a.Describe();
    std::string shotA = kitchen_test::ReadFile(a.folder + "/end.png"), shotB = kitchen_test::ReadFile(b.folder + "/end.png");
    ASSERT_FALSE(shotA.empty()) << a.Describe();
    EXPECT_TRUE(shotA == shotB) << "the last frames differ: " << a.folder << "/end.png and " << b.folder << "/end.png";
}

}  // namespace
