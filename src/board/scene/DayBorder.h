#pragma once

#include "engine/util/DateTime.h"

/// Notices that the game day, which changes at 04:00, has changed between two touches or during a pause.
class DayBorder {
public:
    /// The latest change of day at or before `time`.
    static engine::DateTime Before(engine::DateTime time);
    /// The change of day that ends the game's day of a calendar date.
    static engine::DateTime EndOfGameDay(engine::DateTime date);

    void NoteTouch(engine::DateTime now);
    bool IsCrossedByTouch() const { return m_BeyondBorderTime; }

    void NotePause(engine::DateTime now) { m_SleepTime = now; }
    /// True when the day changed during the pause.
    bool NoteResume(engine::DateTime now);

private:
    static bool LiesBetween(engine::DateTime earlier, engine::DateTime later);

    engine::DateTime m_SleepTime;
    engine::DateTime m_LastInputTime;
    bool m_BeyondBorderTime = false;
};
