#pragma once

#include "board/turn/grid/GridEvent.h"

/// Gives the small present that its record names, and is spent afterwards.
class GridPetitEvent : public GridEvent {
public:
    Routine Execute() override;
    /// Books the present without showing it. A landing leaves that to the balloon and the end of the turn.
    void PresentItem() const;
};
