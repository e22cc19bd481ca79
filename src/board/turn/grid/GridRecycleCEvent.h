#pragma once

#include "board/turn/grid/GridEvent.h"

/// A recycling shop. A stop on it does nothing; a tap on it opens the shop once every region is open.
class GridRecycleCEvent : public GridEvent {
public:
    Routine ExecuteTouch(bool isNowStop, float tapInterval) override;
};
