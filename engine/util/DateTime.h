#pragma once

#include "engine/util/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A calendar date and time of day, in ticks of 100 ns from 0001-01-01. It knows no time zone: Clock converts between
/// local time and UTC. Arithmetic stops at the ends of the calendar (years 1 to 9999).
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    /// A part beyond its range carries over: day 32 of January is the first of February.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static int DaysInMonth(int year, int month);

    /// Reads year, month and day joined by "-", "/" or ".", then, after a space or "T", an optional "H:m[:s[.fff]]".
    /// A zone mark at the end is allowed and ignored. A date that does not exist gives nothing.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads "H:m[:s[.fff]]".
    static std::optional<TimeSpan> ParseTimeOfDay(std::string_view text);

    constexpr std::int64_t Ticks() const { return m_Ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    /// Sunday is 0.
    int DayOfWeek() const;
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::TicksPerDay); }

    /// Whole seconds since 1970-01-01, this time being taken as UTC.
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// The day is lowered to the last of the new month where that is shorter.
    DateTime AddMonths(int months) const;

    /// Writes the runs yyyy, yy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s and f to fffffff. The rest is copied.
    std::string ToString(std::string_view pattern = "yyyy/MM/dd HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t m_Ticks = 0;
};

} // namespace engine
