/*
 * Compares two moments by the last 04:00 before the later one; a remembered time of MinValue means
 * there is nothing to compare.
 */
#include "board/scene/DayBorder.h"

#include <utility>

using engine::DateTime;

namespace {
constexpr int BorderHour = 4;
}

DateTime DayBorder::Before(DateTime time) {
    // 03:00 on the 5th shifts to 23:00 on the 4th, giving 04:00 on the 4th.
    return time.AddHours(-BorderHour).Date().AddHours(BorderHour);
}

DateTime DayBorder::EndOfGameDay(DateTime date) {
    return date.Date().AddDays(1).AddHours(BorderHour);
}

void DayBorder::NoteTouch(DateTime now) {
    // Once set, the flag survives later touches.
    if (LiesBetween(std::exchange(m_LastInputTime, now), now)) m_BeyondBorderTime = true;
}

bool DayBorder::NoteResume(DateTime now) {
    return LiesBetween(std::exchange(m_SleepTime, DateTime::MinValue()), now);
}

bool DayBorder::LiesBetween(DateTime earlier, DateTime later) {
    return earlier != DateTime::MinValue() && earlier < Before(later);
}
