/*
 * Refills moves on demand, from the time passed since countedFrom.
 */
#include "server/player/Moves.h"

namespace server {

Moves& MovesOf(Player& player) {
    Moves& moves = player.State<Moves>();
    const Time now = player.game.now;
    moves.countedFrom = std::min(moves.countedFrom, now);

    const Time missing = std::max(moves.maximum - moves.count, 0);
    const Time refilled = std::min((now - moves.countedFrom) / Moves::RefillTime, missing);
    moves.count += static_cast<int>(refilled);
    // With 5 missing after 12 minutes, 2 arrive and countedFrom advances by 10, keeping the odd 2
    // minutes; a full count restarts at now.
    moves.countedFrom = refilled == missing ? now : moves.countedFrom + refilled * Moves::RefillTime;
    return moves;
}

} // namespace server
