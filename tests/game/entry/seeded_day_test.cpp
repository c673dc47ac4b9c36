// A game day of a full restaurant, the whole game in this process on the manual clock: the staff
// serve every visit on their own, and the same seed plays the same day again (the same visits, the
// same gold, the same save document).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/global.h"
#include "support/restaurant_day.h"
#include "support/test_base.h"

namespace {

using kitchen_test::RestaurantDay;
using kitchen_test::Visit;
using Tolmek_HotFix::eGroupStatus;

// Long enough for the first visits of the hall tables to come and go (a group of four eats 60 s);
// the sanitizer build, several times slower, plays the first minute only and checks the replay.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kDaySeconds = 60;
#else
constexpr double kDaySeconds = 270;
#endif
constexpr bool kWholeVisits = kDaySeconds >= 120;
// The groups of the first half minute are all served within the day: a full restaurant's kitchen
// is its bottleneck, so a group can wait minutes for its dishes, but none is left waiting.
constexpr double kFirstArrivals = 30;

struct Day {
    int64_t goldBefore = 0, gold = 0;
    int tables = 0;
    size_t roster = 0;
    std::vector<std::string> staff;
    std::vector<Visit> visits;
    std::vector<std::string> cashier;  // the cashier's lines: which table's payment it took
    std::string save;
    std::string error;
};

Day Play(uint32_t seed) {
    Day d;
    RestaurantDay day(testing::TempDir() + "/kitchen-seeded-day-" + std::to_string(getpid()), seed);
    Tolmek_HotFix::Global::OpenLog = true;  // the day's log stays on after loading, as with the executable's --log
    if (!day.Open(d.error) || !day.MakeFull(d.error)) return d;
    day.visits.clear();
    d.goldBefore = day.Gold();
    int sink = engine::Debug::AddSink([&d](engine::LogType, std::string_view line) {
        if (line.find("【CasherController】") != std::string_view::npos) d.cashier.emplace_back(line);
    });
    day.Run(kDaySeconds);
    engine::Debug::RemoveSink(sink);
    d.gold = day.Gold();
    d.tables = day.Tables();
    d.staff = day.HiredStaff();
    d.roster = Tolmek_HotFix::EmployeeManager::employees().size();
    d.visits = day.visits;
    d.save = day.SaveText();
    return d;
}

std::string Describe(const Visit& v) {
    return v.group + " at '" + v.table + "' from " + std::to_string(v.arrived) + " s, last status " +
           std::to_string(static_cast<int>(v.last)) + (v.gone < 0 ? ", still in" : ", gone at " + std::to_string(v.gone));
}

std::string WithoutId(std::string save) {
    const std::string key = "\"_id\":\"";
    if (size_t at = save.find(key); at != std::string::npos)
        if (size_t end = save.find('"', at + key.size()); end != std::string::npos) save.erase(at + key.size(), end - at - key.size());
    return save;
}

class SeededDay : public kitchen_test::Test {};

TEST_F(SeededDay, AFullRestaurantServesEveryVisitAndTheSameSeedPlaysItAgain) {
    Day a = Play(7);
    ASSERT_TRUE(a.error.empty()) << a.error;
    EXPECT_EQ(a.staff.size(), a.roster) << "every roster employee is hired";
    EXPECT_EQ(a.tables, 9) << "every hall and room table works";

    int served = 0, seated = 0, angry = 0;
    for (const Visit& v : a.visits) {
        seated += !v.table.empty();
        if (v.gone >= 0 && !v.table.empty()) {
            // A group that sat was served to the end: it ate and paid.
            EXPECT_TRUE(v.paid) << Describe(v);
            served += v.paid;
        } else if (v.gone >= 0) {
            // One that never sat left from the queue once its patience ran out, the tables all taken.
            EXPECT_TRUE(v.angry) << Describe(v);
            ++angry;
            EXPECT_GE(v.gone - v.arrived, 20) << Describe(v);
        } else if (kWholeVisits) {
            EXPECT_GT(v.arrived, kFirstArrivals) << "a visit is stuck: " << Describe(v);
        }
    }
    // The hall tables take groups side by side, and a full restaurant sends nobody away: a group
    // comes every `bornTime` seconds, slower than its tables free. (A room's group comes only while
    // the room's chef is free to cook for it, so the rooms are not counted here.)
    std::set<std::string> used;
    for (const Visit& v : a.visits)
        if (!v.table.empty()) used.insert(v.table);
    int hall = 0;
    for (const std::string& t : used) hall += t.rfind("hall_table_", 0) == 0;
    EXPECT_GT(seated, 0);
    if (kWholeVisits) {
        EXPECT_GE(hall, 4) << seated << " groups sat";
        EXPECT_EQ(angry, 0) << seated << " groups sat";
        EXPECT_GE(served, 3) << seated << " groups sat";
        EXPECT_GT(a.gold, a.goldBefore) << "the bills reached the gold";
        // The hired cashier takes bills at the tables on its own.
        ASSERT_FALSE(a.cashier.empty()) << "the cashier took no payment";
        for (const std::string& line : a.cashier) EXPECT_NE(line.find("YG501 收款 "), std::string::npos) << line;
    }

    Day b = Play(7);
    ASSERT_TRUE(b.error.empty()) << b.error;
    EXPECT_EQ(a.gold, b.gold);
    EXPECT_EQ(a.cashier, b.cashier);
    ASSERT_EQ(a.visits.size(), b.visits.size());
    for (size_t i = 0; i < a.visits.size(); ++i) EXPECT_EQ(a.visits[i], b.visits[i]) << Describe(a.visits[i]) << " / " << Describe(b.visits[i]);
    // The player's id is the server's choice for a new player; the rest is the day's.
    EXPECT_EQ(WithoutId(a.save), WithoutId(b.save)) << "the same save document";
    EXPECT_NE(a.save.find("\"sceneLevel\\\":6"), std::string::npos) << a.save;
}

}  // namespace
