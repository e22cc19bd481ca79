#pragma once

#include "engine/util/DateTime.h"

struct TodaySchedule;

enum class MultiDestOpenStatus { READY, OPEN, END };

/// A time of day from a schedule, on the game clock's date.
std::optional<engine::DateTime> TodayAt(std::string_view timeOfDay);

/// How far one of today's multi-destination events has come. One that the player has finished has ended.
MultiDestOpenStatus CheckMultiDestStatus(const TodaySchedule& todaySchedule);
