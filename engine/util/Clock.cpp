/*
 * Reads the machine's date, boot clock and time zone for SystemClock, and moves ManualClock by
 * hand. RealTime is measured from the boot clock's reading at construction, so changes to the date
 * do not reach it.
 */
#include "engine/util/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

/// Unlike the steady clock, the boot clock goes on while the machine sleeps.
double SecondsSinceBoot() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / std::nano::den;
}

} // namespace

SystemClock::SystemClock() : m_StartSeconds(SecondsSinceBoot()) {
    // Fills tzname, which ZoneName reads; localtime_r is not bound to do so.
    tzset();
}

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromUnixSeconds(0) + TimeSpan(sinceEpoch.count());
}

double SystemClock::RealTime() const {
    return SecondsSinceBoot() - m_StartSeconds;
}

std::string SystemClock::ZoneName() const {
    return tzname[0];
}

TimeSpan SystemClock::ZoneOffset(DateTime utc) const {
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds east of UTC, with daylight saving included: 3600 becomes one hour.
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

void ManualClock::Advance(TimeSpan span) {
    // Both counts move together here, while SetNow touches the date alone.
    m_Utc += span;
    m_Elapsed += span;
}

} // namespace engine
