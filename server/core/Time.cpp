/*
 * Converts between game time, text and calendar months. The zone offset is added once, in
 * WallClockNow; from then on times are treated as if they were UTC, which is why the other
 * functions use gmtime_r and timegm.
 */
#include "server/core/Time.h"

#include <array>
#include <cmath>
#include <ctime>
#include <string>

namespace server {

Time WallClockNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return now + local.tm_gmtoff;
}

std::string FormatTime(Time time, const char* pattern) {
    const std::time_t seconds = time;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    std::array<char, 128> text{};
    // strftime gives length 0 when the text does not fit, and the result is then empty.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &parts)};
}

std::optional<Time> ParseTime(const std::string& text) {
    std::tm parts{};
    const char* const rest = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &parts);
    // Text left over after the seconds makes the whole input invalid.
    if (!rest || *rest != '\0') return std::nullopt;
    return timegm(&parts);
}

int GameMonth(Time time) {
    // 2025-05-01 03:00 is moved back to 2025-04-30 23:00 and gives 202504.
    return std::stoi(FormatTime(OnGameCalendar(time), "%Y%m"));
}

Time FromSerialDay(const std::string& text) {
    constexpr double SerialOf1970 = 25569;
    // 25570.5 is one and a half days after the start, so 129600 seconds. Rounding absorbs the
    // error of the binary fraction.
    return std::llround((std::strtod(text.c_str(), nullptr) - SerialOf1970) * Day);
}

} // namespace server
