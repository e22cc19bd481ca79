#pragma once

#include "server/core/Game.h"
#include "server/core/Hook.h"

namespace server {

/// What the client reports at the end of a turn.
struct TurnReport {
    /// The cell on which the last walk ended, and the one on which the piece stands. They differ after a jump.
    int walkEnd = 0;
    int position = 0;
    /// Where the piece stood when the turn began.
    int start = 0;
};

/// What has happened since the last turn ended.
struct TurnNotes {
    static constexpr auto Key = "turn_notes";

    /// The cell on which a slot or the cards were played, and the outcome, which a repeated call gets again.
    int playedCell = 0;
    Json outcome;
    /// A walk ends without its panel's event when it is an extra one, or on the cell where the rival has stopped it.
    bool hasExtraWalk = false;
    int stoppedOn = 0;
    bool hasRivalMoved = false;
    /// The rival had emptied the present panels before this turn began.
    bool arePresentsGone = false;

    STORED(TurnNotes, playedCell, outcome, hasExtraWalk, stoppedOn, hasRivalMoved, arePresentsGone)
};

/// A feature's part in the end of a turn: it books what the turn has earned, and adds its keys to the answer. The
/// wallet and the badges are read afterwards.
using OnTurnEnd = Hook<struct TurnEndTag, Player&, const TurnReport&, Json&>;

/// The rival's roulette has landed on this board item, for whichever feature it concerns.
using OnRivalPenalty = Hook<struct RivalPenaltyTag, Player&, int>;

} // namespace server
