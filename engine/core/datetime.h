#pragma once
// Calendar date-times and spans in 100-nanosecond ticks since 0001-01-01, with a kind (unspecified,
// UTC or device-local). Local conversions follow the process's time zone (TZ), so tests can move it.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TimeSpan {
    int64_t ticks = 0;
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t t) : ticks(t) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}
    static TimeSpan FromDays(double d) { return TimeSpan(static_cast<int64_t>(d * kTicksPerDay)); }
    static TimeSpan FromHours(double h) { return TimeSpan(static_cast<int64_t>(h * kTicksPerHour)); }
    static TimeSpan FromMinutes(double m) { return TimeSpan(static_cast<int64_t>(m * kTicksPerMinute)); }
    static TimeSpan FromSeconds(double s) { return TimeSpan(static_cast<int64_t>(s * kTicksPerSecond)); }
    static TimeSpan FromMilliseconds(double ms) { return TimeSpan(static_cast<int64_t>(ms * kTicksPerMillisecond)); }

    constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }
    constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks + o.ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks - o.ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks), kind_(kind) {}
    // Throws std::out_of_range for an impossible date.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime UtcNow();
    static DateTime Now();  // device-local
    static DateTime FromUnixMilliseconds(int64_t ms, DateTimeKind kind = DateTimeKind::Utc) {
        return DateTime(kUnixEpochTicks + ms * TimeSpan::kTicksPerMillisecond, kind);
    }
    // Exact parse of a pattern made of yyyy MM dd HH mm ss fff and literal characters.
    // Throws FormatError when the text does not match.
    static DateTime ParseExact(std::string_view text, std::string_view pattern);
    static bool TryParseExact(std::string_view text, std::string_view pattern, DateTime& out);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    enum DayOfWeek DayOfWeek() const { return static_cast<enum DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7); }
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000); }
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }
    // Milliseconds since 1970-01-01 of these ticks, whatever the kind.
    int64_t ToUnixMillisecondsOfTicks() const { return (ticks_ - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond; }

    DateTime ToLocalTime() const;      // a Utc or Unspecified time as device-local
    DateTime ToUniversalTime() const;  // a Local or Unspecified time as UTC
    // The device's offset from UTC at this instant (taken as UTC).
    static TimeSpan LocalUtcOffset(DateTime utcInstant);

    DateTime Add(TimeSpan s) const { return DateTime(ticks_ + s.ticks, kind_); }
    DateTime AddDays(double d) const { return Add(TimeSpan::FromDays(d)); }
    DateTime AddHours(double h) const { return Add(TimeSpan::FromHours(h)); }
    DateTime AddMinutes(double m) const { return Add(TimeSpan::FromMinutes(m)); }
    DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }
    DateTime AddMilliseconds(double ms) const { return Add(TimeSpan::FromMilliseconds(ms)); }
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Add(-s); }
    // Compared by ticks only, as the kind is not part of the instant.
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

    // Pattern tokens: yyyy MM M dd d HH H mm ss fff; anything else is literal.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

private:
    void Civil(int& y, int& m, int& d) const;
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
