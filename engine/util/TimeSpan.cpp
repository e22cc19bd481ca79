#include "engine/util/TimeSpan.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Longer than the whole calendar, yet short enough for two spans to be added without overflow.
constexpr double LongestTicks = 4e18;

TimeSpan Scaled(double amount, std::int64_t ticksPerUnit) {
    if (std::isnan(amount)) return {};
    return TimeSpan(std::llround(std::clamp(amount * static_cast<double>(ticksPerUnit), -LongestTicks, LongestTicks)));
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Scaled(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Scaled(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Scaled(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return Scaled(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return Scaled(days, TicksPerDay);
}

} // namespace engine
