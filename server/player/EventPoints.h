#pragma once

#include "server/core/Game.h"

namespace server {

/// The limited event that runs now, or 0.
int RunningEventId(Game& game);

/// Event points of the running event, as a harvest or an item earns them; nothing while no event runs.
void AddEventPoints(Player& player, int count);

/// The player's points of an event.
int EventPointsOf(Player& player, int eventId);

} // namespace server
