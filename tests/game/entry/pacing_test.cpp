// The pacing tool's play, briefly: a new player's restaurant, played by taps and the cheapest score
// steps through the real managers, reaches store level 3 by the store's own rule within one game
// day, and the same seed plays the same way again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/pacing_play.h"
#include "support/test_base.h"

namespace {

class PacingTest : public kitchen_test::Test {};

TEST_F(PacingTest, ANewPlayerReachesStoreLevelThreeByPlayAndTheSameSeedPlaysTheSameWay) {
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("kitchen-pacing-test-" + std::to_string(getpid()))).string();
    kitchen_test::PacingOptions o;
    o.days = 1;
    o.daySeconds = 1800;
    o.untilLevel = 3;
    const kitchen_test::Pacing p = kitchen_test::PlayPacing(folder, 7, o);
    ASSERT_EQ(p.why, "");
    EXPECT_EQ(p.errors, std::vector<std::string>{});
    ASSERT_EQ(p.reached.size(), 3u);
    for (size_t i = 0; i < p.reached.size(); ++i) {
        EXPECT_EQ(p.reached[i].level, static_cast<int>(i) + 1);
        if (i) {
            EXPECT_GE(p.reached[i].seconds, p.reached[i - 1].seconds);
        }
    }
    // Level 3 came from gold the restaurant earned: the second room's price was paid from it.
    const auto& third = p.reached[2];
    EXPECT_GT(third.seconds, 60);
    EXPECT_GE(third.environment, 40);
    EXPECT_GE(third.employee, 10);
    auto did = [&p](const std::string& what) {
        for (const auto& b : p.bought)
            if (b.rfind(what, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(did("area 102"));
    EXPECT_TRUE(did("hire "));
    EXPECT_TRUE(did("recipe "));

    const kitchen_test::Pacing again = kitchen_test::PlayPacing(folder, 7, o);
    EXPECT_EQ(again.bought, p.bought);
    ASSERT_EQ(again.reached.size(), p.reached.size());
    EXPECT_EQ(again.reached[2].seconds, third.seconds);
    EXPECT_EQ(again.reached[2].gold, third.gold);
}

}  // namespace
