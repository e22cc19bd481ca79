#pragma once

#include "server/core/Game.h"

namespace server {

/// The limited event whose open period runs now, in which its points can be earned, or 0.
int OpenEventId(Game& game);

/// Points of the event EVENT_ID, as a harvest or an item earns them; nothing unless that event's open period runs.
void AddEventPoints(Player& player, int eventId, int count);

/// The player's points of an event.
int EventPointsOf(Player& player, int eventId);

} // namespace server
