/*
 * Turns a count of ticks into calendar parts and back, leaning on the calendar of std::chrono. The
 * count is the only state, so the year, month and day are worked out anew at each call. Sums, and
 * dates built from parts or Unix seconds, end in the constructor from ticks, which clamps to the
 * calendar. ToString cuts its pattern into runs of one repeated character and hands each to
 * WriteRun.
 */
#include "engine/util/DateTime.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t DaysInCalendar = 3'652'059;
constexpr std::int64_t UnixEpochTicks = DaysBeforeUnixEpoch * TimeSpan::TicksPerDay;
// The last tick of the last day, hence the minus one: ticks count from 0.
constexpr std::int64_t MaxTicks = DaysInCalendar * TimeSpan::TicksPerDay - 1;
constexpr int LastYear = 9999;

std::chrono::year_month MonthOf(int year, int month) {
    // The clamp keeps the year within what std::chrono::year can hold. Months are then added to
    // January, so that month 14 of 2024 becomes February 2025 and month 0 the December before.
    const std::chrono::year_month january(std::chrono::year(std::clamp(year, 1, LastYear)), std::chrono::January);
    return january + std::chrono::months(month - 1);
}

std::chrono::year_month_day CalendarDate(std::int64_t ticks) {
    // The division drops the time of day, and the subtraction moves day 0 from the year 1 to 1970,
    // where sys_days starts.
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

/// What LENGTH repeats of LETTER stand for in a pattern.
std::string WriteRun(DateTime time, char letter, std::size_t length) {
    // Longer runs add no further zeros: both "HH" and "HHH" write 07.
    const auto padded = [length](int value) { return fmt::format("{:0{}}", value, std::min<std::size_t>(length, 2)); };
    switch (letter) {
    case 'y': return length <= 2 ? padded(time.Year() % 100) : fmt::format("{:04}", time.Year());
    case 'M': return padded(time.Month());
    case 'd': return padded(time.Day());
    case 'H': return padded(time.Hour());
    // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
    case 'h': return padded((time.Hour() + 11) % 12 + 1);
    case 'm': return padded(time.Minute());
    case 's': return padded(time.Second());
    // All seven digits are written first and then cut, so a fraction is never rounded up: 0.1299 s
    // as "ff" is 12.
    case 'f': return fmt::format("{:07}", time.Ticks() % TimeSpan::TicksPerSecond).substr(0, length);
    default: return std::string(length, letter);
    }
}

} // namespace

DateTime::DateTime(std::int64_t ticks) : m_Ticks(std::clamp<std::int64_t>(ticks, 0, MaxTicks)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t firstOfMonth = std::chrono::sys_days(MonthOf(year, month) / 1).time_since_epoch().count();
    // Plain sums in 64 bits make the parts carry over: hour 25 lands at one o'clock on the next
    // day.
    const std::int64_t seconds = (((firstOfMonth + day - 1) * 24 + hour) * 60 + minute) * 60 + second;
    *this = FromUnixSeconds(seconds);
}

DateTime DateTime::MaxValue() {
    return DateTime(MaxTicks);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // More seconds than the whole calendar holds end at its edge anyway, and limiting them first
    // keeps the multiplication from overflowing.
    constexpr std::int64_t Limit = MaxTicks / TimeSpan::TicksPerSecond;
    return DateTime(UnixEpochTicks + std::clamp(seconds, -Limit, Limit) * TimeSpan::TicksPerSecond);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((MonthOf(year, month) / std::chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(m_Ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(m_Ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(m_Ticks).day()));
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(std::chrono::weekday(CalendarDate(m_Ticks)).c_encoding());
}

std::int64_t DateTime::ToUnixSeconds() const {
    return (m_Ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return (m_Ticks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::AddMonths(int months) const {
    // Going through the first of the month stops the day from carrying over. January 31 plus one
    // month gives February 1 here, then the lower of 31 and 28 in a common year: February 28.
    const DateTime first(Year(), Month() + months, 1);
    return first.AddDays(std::min(Day(), DaysInMonth(first.Year(), first.Month())) - 1) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // find_first_not_of gives npos when the run reaches the end of the pattern, hence the min.
        const std::size_t length = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        text += WriteRun(*this, pattern.front(), length);
        pattern.remove_prefix(length);
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // With the span limited to the calendar's length, the sum fits in 64 bits and the constructor
    // can clamp it.
    return DateTime(m_Ticks + std::clamp(span.Ticks(), -MaxTicks, MaxTicks));
}

} // namespace engine
