#pragma once

#include "engine/util/DateTime.h"

namespace engine {

/// The service that tells the device's time. Game code reads no other clock.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    /// Seconds since the program started. It runs through a suspend and ignores changes to the device's date.
    virtual double RealTime() const = 0;
    /// The standard name of the time zone, such as "JST".
    virtual std::string ZoneName() const = 0;
    /// How far local time is ahead of UTC at the moment UTC.
    virtual TimeSpan ZoneOffset(DateTime utc) const = 0;

    /// The device's local date and time.
    DateTime Now() const { return ToLocal(UtcNow()); }
    DateTime ToLocal(DateTime utc) const { return utc + ZoneOffset(utc); }
    DateTime ToUtc(DateTime local) const { return local - ZoneOffset(local - ZoneOffset(local)); }
};

/// The machine's own clock and time zone.
class SystemClock final : public Clock {
public:
    SystemClock();

    DateTime UtcNow() const override;
    double RealTime() const override;
    std::string ZoneName() const override;
    TimeSpan ZoneOffset(DateTime utc) const override;

private:
    double m_StartSeconds;
};

/// A clock in Japan's time zone that moves only when it is told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime local = DateTime(2025, 4, 15, 12)) { SetNow(local); }

    /// Time passes.
    void Advance(TimeSpan span);
    /// The device's date is changed, and no time passes.
    void SetNow(DateTime local) { m_Utc = ToUtc(local); }

    DateTime UtcNow() const override { return m_Utc; }
    double RealTime() const override { return m_Elapsed.TotalSeconds(); }
    std::string ZoneName() const override { return "JST"; }
    TimeSpan ZoneOffset(DateTime) const override { return {9, 0, 0}; }

private:
    DateTime m_Utc;
    TimeSpan m_Elapsed;
};

} // namespace engine
