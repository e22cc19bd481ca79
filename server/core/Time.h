#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace server {

/// Seconds since 1970-01-01 00:00 on the wall clock. The game knows no time zones: its day is the machine's.
using Time = std::int64_t;

constexpr Time Minute = 60;
constexpr Time Hour = 60 * Minute;
constexpr Time Day = 24 * Hour;

Time WallClockNow();

/// PATTERN is that of strftime. The default is the form that the client reads.
std::string FormatTime(Time time, const char* pattern = "%Y-%m-%d %H:%M:%S");
/// Reads "2025-04-15 12:00:00".
std::optional<Time> ParseTime(const std::string& text);
/// Reads a date of the master tables: a decimal number of days, of which 25569 is 1970-01-01.
Time FromSerialDay(const std::string& text);

constexpr Time Midnight(Time time) {
    return time - time % Day;
}
/// The game's day begins at 04:00.
constexpr Time DayBeginsAt = 4 * Hour;

/// The same moment on a calendar whose days begin where the game's do: 03:00 on the 1st is still the last day of the
/// month before.
constexpr Time OnGameCalendar(Time time) {
    return time - DayBeginsAt;
}
/// The number of the game's day.
constexpr int GameDay(Time time) {
    return static_cast<int>(OnGameCalendar(time) / Day);
}
/// The game's month, as yyyymm.
int GameMonth(Time time);

} // namespace server
