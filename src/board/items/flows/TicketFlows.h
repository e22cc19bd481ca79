#pragma once

#include "board/items/flows/ItemUseFlows.h"

namespace ItemUseFlows {

/// Trades a ticket for an item of the player's choice.
RoutineOf<Window> Exchange(int ticketId);
/// Puts the decorations of a region, or outside the first world all of them, back in stock.
RoutineOf<Window> RemoveArea(int ticketId);

} // namespace ItemUseFlows
