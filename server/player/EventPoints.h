#pragma once

#include "server/core/Game.h"
#include "server/core/Hook.h"

namespace server {

/// The limited event of which a period runs now, open or closed, or 0.
int RunningEventId(Game& game);

/// The row of the event calendar that runs now, as its Id, or 0.
int RunningPeriodId(Game& game);

/// The limited event whose open period runs now, in which its points can be earned, or 0.
int OpenEventId(Game& game);

/// Event points of the open event, as a harvest or an item earns them; nothing while no event is open.
void AddEventPoints(Player& player, int count);

/// Runs whenever a player's points of an event grow, whatever brought them: a harvest, an item, a present.
using OnEventPointsGained = Hook<struct EventPointsGainedTag, Player&, int>;

/// The player's points of an event.
int EventPointsOf(Player& player, int eventId);

/// Goods of a limited event, as a table row with an event_id, are offered only while that event is open; a row
/// without one always.
bool IsOfferedNow(Game& game, const Json& row);

/// The first and the last moment of this month's open period of the open event, as the lineups write dates
/// ("2026/01/01 04:00"); both empty while no event is open.
struct EventPeriod {
    std::string start;
    std::string end;
};
EventPeriod OpenEventPeriod(Game& game);

/// The dates of the period in which a row is offered, for the lineups: those of the open event for a row of an event,
/// otherwise the row's own, under the given keys (empty where the row has none).
EventPeriod OfferPeriodOf(Game& game, const Json& row, const char* startKey, const char* endKey);

} // namespace server
