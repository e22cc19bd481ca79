#pragma once

#include "server/core/Game.h"

namespace server {

/// The limited event of which a period runs now, open or closed, or 0.
int RunningEventId(Game& game);

/// The limited event whose open period runs now, in which its points can be earned, or 0.
int OpenEventId(Game& game);

/// Event points of the open event, as a harvest or an item earns them; nothing while no event is open.
void AddEventPoints(Player& player, int count);

/// The player's points of an event.
int EventPointsOf(Player& player, int eventId);

} // namespace server
