#pragma once

#include "foundation/Engine.h"

/// Tells the player, on his own board, that the points which his decorations had ripened for a festival went with it
/// where the game's day ended the festival: from then on they ripen what they yield out of it, and both the board and
/// the server count only that.
class FestivalCloseNotice : public Component {
public:
    void Update() override;

private:
    DESCRIBED;

    void LookAtTheRipePoints();
    Routine Tell(int eventId);

    /// The festival that runs, and the points of it that were ripe on the placed decorations when last looked at.
    int m_RunningEventId = 0;
    int m_RipePoints = 0;
    int m_FramesToNextLook = 0;
    /// The festival that ended with points ripe, told of once the board waits for the roll.
    int m_EndedEventId = 0;
};
