#pragma once

#include "engine/util/DateTime.h"
#include "foundation/SingletonComponent.h"

/// The game clock: the server's time at the last login plus the real time since, which no change to the device's date
/// can move. Before the first login it follows the device.
class InGameDateTime : public App::SingletonComponent<InGameDateTime> {
public:
    /// Takes the server's date and time. An unreadable text changes nothing.
    void SetBaseTime(std::string_view text);
    bool isSync() const { return m_BaseTime != DateTime::MinValue(); }
    DateTime baseTime() const { return m_BaseTime; }

    /// The time of this frame; the seconds are counted from 0001-01-01.
    DateTime now() const { return m_Now; }
    double nowSec() const;
    /// The time of this very call.
    DateTime calcNow() const;
    double calcNowSec() const;

    void Update() override;

protected:
    void OnAwake() override;

private:
    DateTime m_BaseTime;
    double m_BaseSec = 0; ///< The real-time counter when the base was taken.
    DateTime m_Now;
};

/// The game clock's time of this frame, or the device's where there is no game clock.
DateTime GameNow();
