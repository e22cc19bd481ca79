#pragma once

#include "board/turn/grid/GridEvent.h"

/// Deals the lucky cards, and is spent afterwards.
class GridLuckyEvent : public GridEvent {
public:
    Routine Execute() override;
};
