/*
 * Checks the utilities that turn plain values into other values: number and duration texts,
 * colours, UTC+8 time stamps, weighted index picks and curve points. Most checks are tables or
 * single calls with fixed results, so a changed rounding or boundary rule shows up as one failing
 * row. The time checks run once per device zone and expect the same answers in each. The weighted
 * picks use real random draws, so they are repeated and judged partly by counts with a tolerance.
 */
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <cstdlib>
#include <ctime>

#include "engine/engine.h"
#include "game/tools/utils.h"
#include "support/scoped_time_zone.h"

using namespace Tolmek_HotFix;
using engine::DateTime;
using engine::Vector3;

namespace {

TEST(UtilsTexts, ConvertToThousand) {
    // Below 10000 the value is rounded to a whole number, with halves going to the even side: 2.5
    // gives 2 and 3.5 gives 4. The limit is tested before rounding, so 9999.5 becomes 10000 and
    // not 10K. From 10000 on the value is divided by 1000 and trailing zeros are dropped. Very
    // large values lose their decimals: 12345678 gives 12346K even with two asked for.
    struct Case {
        float v;
        int dec;
        // Cuts the extra decimals off instead of rounding: 12399 with one decimal is 12.3K with it
        // and 12.4K without.
        bool floor;
        const char* want;
    } cases[] = {
        {0, 2, false, "0"},          {2.5f, 2, false, "2"},        {3.5f, 2, false, "4"},
        {-12.5f, 2, false, "-12"},   {9999.5f, 2, false, "10000"}, {10000, 2, false, "10K"},
        {10500, 2, false, "10.5K"},  {12345, 2, false, "12.35K"},  {12000, 2, false, "12K"},
        {12399, 1, true, "12.3K"},   {12399, 1, false, "12.4K"},   {12399, 2, true, "12.39K"},
        {9999999, 2, false, "10000K"}, {10000000, 2, false, "10000K"}, {12345678, 2, false, "12346K"},
        // The quotient is a single-precision value: 10.005f lies above 10.005, 10.015f too, so both
        // round up (a double quotient would round them down).
        {10005, 2, false, "10.01K"}, {10015, 2, false, "10.02K"}, {10005, 2, true, "10K"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::ConvertToThousand(c.v, c.dec, c.floor), c.want) << c.v << " " << c.dec << " " << c.floor;
}

TEST(UtilsTexts, Durations) {
    // The clock form leaves the hours out while they are 0. The Chinese form drops zero seconds,
    // and once there are hours but no minutes it drops the seconds as well: 3630 is just one hour,
    // while 3661 shows all three parts.
    struct Case {
        int t;
        const char* hms;
        const char* chinese;
    } cases[] = {
        {0, "00:00", "0分"},          {45, "00:45", "0分45秒"},      {59, "00:59", "0分59秒"},
        {60, "01:00", "1分"},         {75, "01:15", "1分15秒"},      {120, "02:00", "2分"},
        {3600, "01:00:00", "1小时"},  {3630, "01:00:30", "1小时"},   {3659, "01:00:59", "1小时"},
        {3660, "01:01:00", "1小时1分"}, {3661, "01:01:01", "1小时1分1秒"}, {3725, "01:02:05", "1小时2分5秒"},
        {360000, "100:00:00", "100小时"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::FormatSToHMS(c.t), c.hms) << c.t;
        EXPECT_EQ(Utils::FormatSToHMS3(c.t), c.chinese) << c.t;
    }
    EXPECT_EQ(Utils::FormatSToHMS2(75), std::make_tuple(0, 1, 15));
    // The order is hours, minutes, seconds: 3725 = 1 * 3600 + 2 * 60 + 5.
    EXPECT_EQ(Utils::FormatSToHMS2(3725), std::make_tuple(1, 2, 5));
}

TEST(UtilsTexts, LettersAndColours) {
    EXPECT_EQ(Utils::ConvertToLetter(1), "A");
    EXPECT_EQ(Utils::ConvertToLetter(26), "Z");
    // The two neighbours of the valid range 1 to 26, and a negative number.
    for (int bad : {0, 27, -1}) {
        try {
            Utils::ConvertToLetter(bad);
            ADD_FAILURE() << bad << " did not throw";
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.paramName, "number");
            EXPECT_NE(std::string(e.what()).find("Number should be between 1 and 26."), std::string::npos);
        }
    }
    EXPECT_EQ(Utils::GetTextColorStr(eColorType::Red), "#C52C2C");
    // The value 9 has no colour of its own and falls back to white, in the text form and in the
    // colour form alike.
    EXPECT_EQ(Utils::GetTextColorStr(static_cast<eColorType>(9)), "#FEFDE7");
    EXPECT_EQ(Utils::GetTextColor(static_cast<eColorType>(9)), Utils::TextColor_White);
    EXPECT_FLOAT_EQ(Utils::ReMap(5, 0, 10, 100, 200), 150);
    // The result is not clamped: 20 lies at twice the source range, so it maps to 100 + 2 * 100.
    EXPECT_FLOAT_EQ(Utils::ReMap(20, 0, 10, 100, 200), 300);
}

class ZoneTest : public kitchen_test::TestWithParam<const char*> {
protected:
    kitchen_test::ScopedTimeZone zone_{GetParam()};
};

TEST_P(ZoneTest, TimeStampsUseUtcPlus8BothWays) {
    EXPECT_EQ(Utils::ConvertTimeStamp(0).ToString(), "1970-01-01 08:00:00");
    EXPECT_DOUBLE_EQ(Utils::ConverDateTimeToTimeStamp(DateTime(1970, 1, 1, 8, 0, 0)), 0);
    // A server instant, its wall date, the next midnight and back: the midnight is 00:00 in UTC+8.
    double now = 1735660800000.0 + 5.5 * 3600 * 1000;  // 2025-01-01 05:30 +08
    DateTime wall = Utils::ConvertTimeStamp(now);
    EXPECT_EQ(wall.ToString(), "2025-01-01 05:30:00");
    // Date() drops the time of day. From 05:30 the next midnight is 24 - 5.5 = 18.5 hours away.
    double midnight = Utils::ConverDateTimeToTimeStamp(wall.Date().AddDays(1));
    EXPECT_DOUBLE_EQ(midnight - now, 18.5 * 3600 * 1000);
    EXPECT_DOUBLE_EQ(Utils::ConverDateTimeToTimeStamp(Utils::ConvertTimeStamp(now)), now);
    EXPECT_EQ(Utils::ConvertExcelTime("2025-03-04-05:06:07").ToString(), "2025-03-04 05:06:07");
    // The hyphen between date and time is part of the format; a space there is an error.
    EXPECT_THROW(Utils::ConvertExcelTime("2025-03-04 05:06:07"), engine::FormatError);
}
INSTANTIATE_TEST_SUITE_P(Zones, ZoneTest, ::testing::Values("Asia/Shanghai", "America/Los_Angeles", "UTC"));

TEST(UtilsPicks, WeightIndexBoundaries) {
    engine::Runtime rt;
    const int zeros[] = {0, 0, 0};
    // The span and vector overloads disagree when nothing can be picked: the span gives index 0,
    // the vector gives -1, for zero weights and for empty input. Switching a caller from one to
    // the other changes what it has to check.
    EXPECT_EQ(Utils::MeetWeightIndex(std::span<const int>(zeros)), 0);
    EXPECT_EQ(Utils::MeetWeightIndex(std::vector<int>{0, 0}), -1);
    EXPECT_EQ(Utils::MeetWeightIndex(std::vector<int>{}), -1);
    EXPECT_EQ(Utils::MeetWeightIndex(std::span<const int>()), 0);
    const float fz[] = {0.0f, 1.0f};
    int firstZero = 0;
    for (int i = 0; i < 500; ++i) {
        // Integer draws start at 1, so the leading zero weight is never reached and index 1 takes
        // every draw from 1 to 5.
        EXPECT_EQ(Utils::MeetWeightIndex(std::vector<int>{0, 5, 0}), 1);
        int f = Utils::MeetWeightIndex(std::span<const float>(fz));
        EXPECT_TRUE(f == 0 || f == 1);
        firstZero += f == 0;
    }
    EXPECT_LT(firstZero, 5) << "index 0 only on an exact zero draw";
    // Draws 1..3 over {1, 2}: index 0 for r = 1, index 1 for r = 2 or 3.
    int counts[2] = {0, 0};
    for (int i = 0; i < 3000; ++i) ++counts[Utils::MeetWeightIndex(std::vector<int>{1, 2})];
    // One draw in three gives index 0, so 1000 of 3000 are expected. The standard deviation is
    // about 26, which makes 150 wide enough for chance not to fail the test.
    EXPECT_NEAR(counts[0], 1000, 150);
}

TEST(UtilsCurves, PointCounts) {
    Vector3 a(0, 0), c(5, 10), b(10, 0);
    // The step count is not the point count: this list includes the start and gives n + 1 points,
    // while the Utils version below leaves the start out and gives n.
    auto two = BesselTool::GetBeizerList_2(a, c, b, 1);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two.front(), a);
    EXPECT_EQ(two.back(), b);
    EXPECT_EQ(BesselTool::GetBeizerList_3(a, c, c, b, 8).size(), 9u);
    auto utilsList = Utils::GetBeizerList(a, c, b, 1);
    ASSERT_EQ(utilsList.size(), 1u);
    EXPECT_EQ(utilsList[0], b);
    EXPECT_TRUE(Utils::GetBeizerList(a, c, b, 0).empty());
    std::vector<Vector3> pts{a, c, b};
    EXPECT_EQ(BesselTool::GetBeizerList_n(pts, 4).size(), 5u);
    // Here the size does not follow n + 1 throughout: 4 steps give 5 points, 10 give 10 and 50
    // give 51. Take the size from the list.
    EXPECT_EQ(BesselTool::GetBeizerList_n(pts, 10).size(), 10u);
    EXPECT_EQ(BesselTool::GetBeizerList_n(pts, 50).size(), 51u);
    EXPECT_EQ(BesselTool::GetBeizerList_n({c}, 4).front(), c);
    // Halfway the control point has weight 0.5, so a control height of 10 lifts the curve to 5.
    Vector3 top = BesselTool::Bezier_2(a, c, b, 0.5f);
    EXPECT_FLOAT_EQ(top.y, 5);
    EXPECT_FLOAT_EQ(Utils::Parabola(a, b, 2, 0.5f).y, 2);
    // Progress beyond 1 is held at the end point.
    EXPECT_FLOAT_EQ(Utils::Parabola(a, b, 2, 1.5f).x, 10);
    // The raise of 3 counts half at the middle of the curve, hence 1.5.
    EXPECT_FLOAT_EQ(Utils::CalculateParabola(a, b, 0.5f).y, 1.5f);  // control raised by 0.3 * 10
}

}  // namespace
