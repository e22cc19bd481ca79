#pragma once

#include "foundation/Engine.h"

/// What follows a tap on an item: a question, a call, and the item's effect.
namespace ItemUseFlows {

/// What becomes of the item window. It closes once a use has been tried, even one that failed.
enum class Window { Stays, Closes };

RoutineOf<Window> Use(int itemId);

} // namespace ItemUseFlows
