#pragma once

#include "engine/util/DateTime.h"

#include <string>
#include <string_view>

namespace MasterData {

/// Reads a spreadsheet's serial day number: days since 1899-12-30, the fraction being the time of day. An empty or
/// unreadable text counts as day 0.
engine::DateTime FromSerialDay(std::string_view text);
std::string ToSerialDay(engine::DateTime time);

/// The game clock's time, against which the tables' dated windows are tested.
engine::DateTime GameTime();

} // namespace MasterData
