#pragma once

#include "server/core/Game.h"

namespace server {

/// The throws of the dice that a player has left. Reach them through MovesOf, which brings them up to date.
struct Moves {
    static constexpr auto Key = "moves";
    static constexpr Time RefillTime = 5 * Minute;

    /// Rewards can lift it above the maximum.
    int count = 20;
    /// Where refilling stops.
    int maximum = 20;
    /// The moment from which the next refill is counted.
    Time countedFrom = 0;

    STORED(Moves, count, maximum, countedFrom)
};

/// The player's moves, refilled for the time that has passed.
Moves& MovesOf(Player& player);

} // namespace server
