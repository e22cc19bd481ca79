/*
 * Keeps a signed count of 100 ns ticks in one 64-bit integer, and does all arithmetic and
 * comparison on that count. The From functions turn a double into ticks, rounded to the nearest
 * one; not-a-number becomes zero, and huge amounts stop at 4e18 ticks either way. The part getters
 * cut the span up as a clock shows it, while the Total getters give the whole span in one unit.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// A length of time in ticks of 100 ns. The parts (Days, Hours, ...) are cut towards zero and share the span's sign.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_Ticks(ticks) {}
    // The constants are 64 bits wide, so each int is widened before it is multiplied. Arguments
    // may exceed their usual range: (0, 90, 0) equals (1, 30, 0).
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : m_Ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr std::int64_t Ticks() const { return m_Ticks; }
    constexpr int Days() const { return static_cast<int>(m_Ticks / TicksPerDay); }
    // The remainder drops whole days before the division. For 93,784 seconds, which is 1 day
    // 2:03:04, 7,384 seconds remain and give 2; the negated span gives -2.
    constexpr int Hours() const { return static_cast<int>(m_Ticks % TicksPerDay / TicksPerHour); }
    constexpr int Minutes() const { return static_cast<int>(m_Ticks % TicksPerHour / TicksPerMinute); }
    constexpr int Seconds() const { return static_cast<int>(m_Ticks % TicksPerMinute / TicksPerSecond); }
    constexpr int Milliseconds() const { return static_cast<int>(m_Ticks % TicksPerSecond / TicksPerMillisecond); }

    // Keeps the fraction that Days cuts: 36 hours give 1.5 here and 1 there.
    constexpr double TotalDays() const { return static_cast<double>(m_Ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(m_Ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_Ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_Ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_Ticks) / TicksPerMillisecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-m_Ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Ticks + other.m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // Defaulting this also supplies ==, so both compare the ticks.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t m_Ticks = 0;
};

} // namespace engine
