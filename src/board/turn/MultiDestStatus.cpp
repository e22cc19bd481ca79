/*
 * Places an event of the day against the game clock, reading its times as times of day or, failing
 * that, as full dates.
 */
#include "board/turn/MultiDestStatus.h"

#include "data/user/UserBoardData.h"
#include "foundation/InGameDateTime.h"

std::optional<DateTime> TodayAt(std::string_view timeOfDay) {
    const auto time = DateTime::ParseTimeOfDay(timeOfDay);
    return time ? GameNow().Date() + *time : DateTime::Parse(timeOfDay);
}

MultiDestOpenStatus CheckMultiDestStatus(const TodaySchedule& todaySchedule) {
    const auto start = TodayAt(todaySchedule.start_time);
    const auto end = TodayAt(todaySchedule.end_time);
    // The start counts as open and the end as over. A time that cannot be read leaves the event
    // READY.
    if (!start || !end || GameNow() < *start) return MultiDestOpenStatus::READY;
    const bool isFinished = !MyBoard().IsNowScheduleGoalIn() && MyBoard().IsGoalCityCorrect(todaySchedule.goal_city);
    return GameNow() >= *end || isFinished ? MultiDestOpenStatus::END : MultiDestOpenStatus::OPEN;
}
