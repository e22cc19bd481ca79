#pragma once

#include "board/turn/grid/GridEvent.h"
#include "data/defs/MenuDialogId.h"

/// A panel that plays a slot, and is spent afterwards.
class GridSlotEvent : public GridEvent {
protected:
    static Routine PlaySlot(MasterData::MasterMapGridData panel, MenuDialogId window);
};

/// The slot that pays. The rival can switch it off.
class GridBlueEvent : public GridSlotEvent {
public:
    Routine Execute() override;
};

/// The slot that mostly takes.
class GridRedEvent : public GridSlotEvent {
public:
    Routine Execute() override;
};
