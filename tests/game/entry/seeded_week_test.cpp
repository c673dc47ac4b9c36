// A week of the whole game in this process, played twice with one seed: a full restaurant with its
// staff, the second floor loaded and tended, tasks counting, a daily reset at every midnight and a
// day offline between the days. Both weeks end on the same save document and log no error.
#include <gtest/gtest.h>

#include <string>

#include "game/core/global.h"
#include "support/game_week.h"
#include "support/test_base.h"

namespace {

using kitchen_test::GameWeek;

// The sanitizer build, several times slower, plays three shorter days.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDays = 3;
constexpr double kDaySeconds = 320;
#else
constexpr int kDays = 7;
constexpr double kDaySeconds = 600;
#endif

GameWeek Play(uint32_t seed) {
    return kitchen_test::PlayWeek(testing::TempDir() + "/kitchen-seeded-week-" + std::to_string(getpid()), seed, kDays,
                                  kDaySeconds);
}

std::string Errors(const GameWeek& w) {
    std::string all;
    for (const std::string& e : w.errors) all += e + "\n";
    return all;
}

class SeededWeek : public kitchen_test::Test {};

TEST_F(SeededWeek, TheSameSeedPlaysTheSameWeekWithAResetEveryMidnight) {
    GameWeek a = Play(11);
    ASSERT_TRUE(a.why.empty()) << a.why;
    ASSERT_EQ(a.days.size(), static_cast<size_t>(kDays));
    EXPECT_TRUE(a.errors.empty()) << Errors(a);
    int64_t gold = 0;
    for (size_t d = 0; d < a.days.size(); ++d) {
        const auto& day = a.days[d];
        // A new player's first start is a new day too.
        EXPECT_EQ(day.resets, d == 0 ? 2 : 1) << "day " << d + 1 << " crossed one midnight";
        EXPECT_GT(day.paid, 0) << "day " << d + 1 << " served nobody";
        EXPECT_GT(day.passProgress, 0) << "day " << d + 1 << ": the passes' daily tasks counted nothing";
        if (d > 0) {
            EXPECT_GT(day.goldAtEnd, gold) << "day " << d + 1 << " earned nothing";
        }
        gold = day.goldAtEnd;
    }
    // The first fruit was planted on the first day and picked once ripe on a later one.
    EXPECT_GE(a.days.back().elves, 1);

    GameWeek b = Play(11);
    ASSERT_TRUE(b.why.empty()) << b.why;
    ASSERT_EQ(b.days.size(), a.days.size());
    for (size_t d = 0; d < a.days.size(); ++d) {
        EXPECT_EQ(a.days[d].goldAtEnd, b.days[d].goldAtEnd) << "day " << d + 1;
        EXPECT_EQ(a.days[d].visits, b.days[d].visits) << "day " << d + 1;
    }
    EXPECT_EQ(kitchen_test::WithoutServerIds(a.save), kitchen_test::WithoutServerIds(b.save)) << "the same save document";
    EXPECT_TRUE(b.errors.empty()) << Errors(b);
}

}  // namespace
