/*
 * Converts between calendar fields and a single count of 100-nanosecond ticks, and builds month
 * arithmetic, zone conversion, parsing and formatting on that. DaysFromCivil turns a date into a
 * day number and Civil turns it back; the two must stay exact inverses. Zone conversions look the
 * offset up in the C library for the instant concerned, because it can change during the year.
 */
#include "engine/core/datetime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

// Days from 0001-01-01 to y-m-d (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d) {
    static const int kCum[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int64_t yy = y - 1;
    // Whole years before y, with their leap days, then the days within y. For 1970-01-01: 1969 *
    // 365 + 492 - 19 + 4 = 719162 days, which times kTicksPerDay gives kUnixEpochTicks.
    int64_t days = yy * 365 + yy / 4 - yy / 100 + yy / 400 + kCum[m - 1] + (d - 1);
    if (m > 2 && DateTime::IsLeapYear(y)) ++days;
    return days;
}

}  // namespace

// Century years are leap only when divisible by 400: 2000 is, 1900 is not.
bool DateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::DaysInMonth(int y, int m) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) throw std::out_of_range("month");
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
    // The month is tested before the day, so DaysInMonth here and the table lookup in
    // DaysFromCivil get a month from 1 to 12.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        throw std::out_of_range("the date-time parts do not make a valid date-time");
    ticks_ = DaysFromCivil(year, month, day) * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
             minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
             static_cast<int64_t>(millisecond) * TimeSpan::kTicksPerMillisecond;
}

void DateTime::Civil(int& y, int& m, int& d) const {
    int64_t n = ticks_ / TimeSpan::kTicksPerDay;
    // Peels off whole cycles of 400 years (146097 days), 100 years (36524), 4 years (1461) and
    // single years, largest first.
    int64_t y400 = n / 146097;
    n -= y400 * 146097;
    int64_t y100 = n / 36524;
    // The last day of a 400-year cycle would count as a fifth century. Day 146096 gives 4 here;
    // held at 3, it goes on to y4 = 24, y1 = 3 and day 365, which is 31 December 400 and not a day
    // in 401.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = n / 365;
    // The same limit for the 366th day of the leap year that closes a 4-year block.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    y = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    int dayOfYear = static_cast<int>(n);  // 0-based
    m = 1;
    while (dayOfYear >= DaysInMonth(y, m)) {
        dayOfYear -= DaysInMonth(y, m);
        ++m;
    }
    d = dayOfYear + 1;
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}
int DateTime::DayOfYear() const {
    int y, m, d;
    Civil(y, m, d);
    return static_cast<int>(DaysFromCivil(y, m, d) - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    Civil(y, m, d);
    // Months counted from zero make the year carry a plain division. 2024-01-31 plus 1 gives
    // 24289, so year 2024 and month 2, and the day is cut from 31 to 29. Time of day and kind are
    // kept.
    int total = (y * 12 + (m - 1)) + months;
    int ny = total / 12, nm = total % 12 + 1;
    int nd = std::min(d, DaysInMonth(ny, nm));
    return DateTime(DaysFromCivil(ny, nm, nd) * TimeSpan::kTicksPerDay + ticks_ % TimeSpan::kTicksPerDay, kind_);
}

DateTime DateTime::UtcNow() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    // One microsecond is ten ticks.
    int64_t t = std::chrono::duration_cast<std::chrono::microseconds>(now).count() * 10;
    return DateTime(kUnixEpochTicks + t, DateTimeKind::Utc);
}

TimeSpan DateTime::LocalUtcOffset(DateTime utc) {
    std::time_t secs = static_cast<std::time_t>((utc.ticks_ - kUnixEpochTicks) / TimeSpan::kTicksPerSecond);
    std::tm local{};
    localtime_r(&secs, &local);
    // tm_gmtoff is seconds east of UTC and includes daylight saving when it applies at that
    // instant.
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::ToLocalTime() const {
    // An Unspecified time falls through and is treated as UTC.
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ticks_ + LocalUtcOffset(*this).ticks, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset at the local wall time: try the offset at the wall time read as UTC, then correct once.
    TimeSpan off = LocalUtcOffset(DateTime(ticks_, DateTimeKind::Utc));
    // Matters near a clock change. If the offset goes from +1 to +2 hours at 01:00 UTC, wall time
    // 01:30 first yields +2; looking again at 23:30 UTC yields +1, so the result is 00:30 UTC.
    TimeSpan off2 = LocalUtcOffset(DateTime(ticks_ - off.ticks, DateTimeKind::Utc));
    return DateTime(ticks_ - off2.ticks, DateTimeKind::Utc);
}

bool DateTime::TryParseExact(std::string_view text, std::string_view pattern, DateTime& out) {
    int y = 1, mo = 1, d = 1, h = 0, mi = 0, s = 0, ms = 0;
    size_t ti = 0, pi = 0;
    // Reads exactly n decimal digits. The position and the target change only on success.
    auto digits = [&](size_t n, int& dst) -> bool {
        if (ti + n > text.size()) return false;
        int v = 0;
        for (size_t k = 0; k < n; ++k) {
            char c = text[ti + k];
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
        dst = v;
        ti += n;
        return true;
    };
    while (pi < pattern.size()) {
        std::string_view rest = pattern.substr(pi);
        bool ok = true;
        if (rest.starts_with("yyyy")) ok = digits(4, y), pi += 4;
        else if (rest.starts_with("MM")) ok = digits(2, mo), pi += 2;
        else if (rest.starts_with("dd")) ok = digits(2, d), pi += 2;
        else if (rest.starts_with("HH")) ok = digits(2, h), pi += 2;
        else if (rest.starts_with("mm")) ok = digits(2, mi), pi += 2;
        else if (rest.starts_with("ss")) ok = digits(2, s), pi += 2;
        else if (rest.starts_with("fff")) ok = digits(3, ms), pi += 3;
        else {
            // A literal must match the text exactly, and running out of text is a mismatch.
            ok = ti < text.size() && text[ti] == pattern[pi];
            ++ti;
            ++pi;
        }
        if (!ok) return false;
    }
    // Text left over after the pattern ends is a failure.
    if (ti != text.size()) return false;
    try {
        // Fields the pattern lacks keep their defaults, 1 for date parts and 0 for time parts. The
        // constructor rejects values such as 30 February, and out is then left untouched.
        out = DateTime(y, mo, d, h, mi, s, ms);
    } catch (const std::out_of_range&) {
        return false;
    }
    return true;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    DateTime out;
    if (!TryParseExact(text, pattern, out))
        throw FormatError("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    return out;
}

std::string DateTime::ToString(std::string_view pattern) const {
    int y, m, d;
    Civil(y, m, d);
    std::string out;
    char buf[16];
    size_t i = 0;
    auto put = [&](const char* fmt, int v) {
        std::snprintf(buf, sizeof buf, fmt, v);
        out += buf;
    };
    while (i < pattern.size()) {
        std::string_view r = pattern.substr(i);
        // Longer tokens are tested before their one-letter forms, otherwise MM would print the
        // month twice.
        if (r.starts_with("yyyy")) put("%04d", y), i += 4;
        else if (r.starts_with("MM")) put("%02d", m), i += 2;
        else if (r.starts_with("dd")) put("%02d", d), i += 2;
        else if (r.starts_with("HH")) put("%02d", Hour()), i += 2;
        else if (r.starts_with("mm")) put("%02d", Minute()), i += 2;
        else if (r.starts_with("ss")) put("%02d", Second()), i += 2;
        else if (r.starts_with("fff")) put("%03d", Millisecond()), i += 3;
        else if (r.starts_with("M")) put("%d", m), i += 1;
        else if (r.starts_with("d")) put("%d", d), i += 1;
        else if (r.starts_with("H")) put("%d", Hour()), i += 1;
        else out += pattern[i++];
    }
    return out;
}

}  // namespace engine
