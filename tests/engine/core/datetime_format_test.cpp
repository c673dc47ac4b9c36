/*
 * Checks dates and text formatting against fixed expected values: calendar parts and carries,
 * strict parsing, conversion between UTC and local time, and number and placeholder patterns. The
 * zone test sets the process time zone itself, one zone per block, so its results do not depend on
 * the machine's setting.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/datetime.h"
#include "support/scoped_time_zone.h"
#include "engine/core/text_format.h"

using namespace engine;

namespace {

using ZoneGuard = kitchen_test::ScopedTimeZone;

TEST(DateTimeTest, CalendarParts) {
    DateTime d(2024, 2, 29, 13, 5, 9, 250);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    // 31 days of January plus 29.
    EXPECT_EQ(d.DayOfYear(), 60);
    EXPECT_EQ(d.Hour(), 13);
    EXPECT_EQ(d.Millisecond(), 250);
    EXPECT_EQ(d.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
    EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    // February has no 31st, so the day is cut to the month's last, 29 in a leap year.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1).Day(), 29);
    EXPECT_EQ(DateTime(2024, 12, 31, 23, 59, 59).AddSeconds(1).ToString(), "2025-01-01 00:00:00");
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTimeTest, ParseExact) {
    DateTime d = DateTime::ParseExact("2024-05-06-07:08:09", "yyyy-MM-dd-HH:mm:ss");
    EXPECT_EQ(d.ToString("yyyy/M/d H:mm:ss"), "2024/5/6 7:08:09");
    // In turn: a wrong separator, a month without its leading zero, month 13, text left over, and
    // nothing at all.
    const char* bad[] = {"2024-05-06 07:08:09", "2024-5-06-07:08:09", "2024-13-06-07:08:09", "2024-05-06-07:08:09x", ""};
    for (const char* b : bad) EXPECT_THROW(DateTime::ParseExact(b, "yyyy-MM-dd-HH:mm:ss"), FormatError) << b;
}

TEST(DateTimeTest, LocalConversionsFollowTheProcessZone) {
    DateTime utc = DateTime::FromUnixMilliseconds(0);
    {
        ZoneGuard z("Asia/Shanghai");
        EXPECT_EQ(utc.ToLocalTime().Hour(), 8);
        EXPECT_EQ(DateTime(1970, 1, 1, 8, 0, 0, 0, DateTimeKind::Local).ToUniversalTime().Ticks(), utc.Ticks());
    }
    {
        ZoneGuard z("America/New_York");
        // New York is five hours behind UTC in January, so the epoch falls at 19:00 on 31 December
        // 1969.
        EXPECT_EQ(utc.ToLocalTime().Hour(), 19);
        EXPECT_EQ(utc.ToLocalTime().Day(), 31);
    }
}

TEST(TextFormatTest, NumbersAndPatterns) {
    // Two rounding rules meet here: the fixed formats take halves away from zero (2.5 to 3, 2.25
    // to 2.3), while RoundHalfEven takes them to the even neighbour (2.5 to 2, 3.5 to 4). A
    // placeholder without an argument or a closing brace stays in the text as written instead of
    // throwing.
    struct Case {
        std::string got, want;
    } cases[] = {
        {FormatFloat(12.35f), "12.35"},
        {FormatFloat(0.1f), "0.1"},
        {FormatFloat(1234567.0f), "1234567"},
        {FormatDouble(12.35), "12.35"},
        {FormatDouble(1.0 / 3), "0.333333333333333"},
        {FormatGeneral(1e20, 15), "1E+20"},
        {FormatFixed(2.5, 0), "3"},
        {FormatNumber(1234567.891, 2), "1,234,567.89"},
        {std::to_string(RoundHalfEven(2.5)), std::to_string(2.0)},
        {std::to_string(RoundHalfEven(3.5)), std::to_string(4.0)},
        {std::to_string(RoundHalfEven(12.345, 2)), std::to_string(12.34)},  // 12.345 is stored just below
        {std::to_string(RoundHalfEven(static_cast<double>(12.345f), 2)), std::to_string(12.35)},
        {Format("{0}小时{1}分", {1, 5}), "1小时5分"},
        {Format("{0:00}:{1:00}", {1, 15}), "01:15"},
        {Format("{0:00}", {100}), "100"},
        {Format("{0:D3}", {7}), "007"},
        {Format("{0:F1}", {2.25}), "2.3"},
        {Format("{0:0.0}", {2.0f}), "2.0"},
        {Format("{{{0}}}", {"x"}), "{x}"},
        {Format("{0} and {3}", {"a"}), "a and {3}"},
        {Format("{0", {"a"}), "{0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
