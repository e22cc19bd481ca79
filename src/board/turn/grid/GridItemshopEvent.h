#pragma once

#include "board/turn/grid/GridEvent.h"

/// An item shop. It sells to the player who stands on it, and shows its goods to one who taps it from afar.
class GridItemshopEvent : public GridEvent {
public:
    Routine Execute() override;
    Routine ExecuteTouch(bool isNowStop, float tapInterval) override;

private:
    static Routine OpenItemShopWindow(int mapId, bool isArrive);
    static Routine OpenClosedMessageWindow();
};
