#pragma once

#include "board/items/flows/ItemUseFlows.h"

namespace ItemUseFlows {

/// Reaps every ripe decoration at once.
RoutineOf<Window> Karitori();
/// Ripens all decorations, or those that belong to the item.
RoutineOf<Window> Minoru(int itemId, int ripenType);

} // namespace ItemUseFlows
