#pragma once

#include "data/defs/GameDefs.h"
#include "engine/core/Record.h"
#include "engine/util/DateTime.h"

#include <string>

namespace MasterData {

/// An item used on the board, a trick of the rival's or the effect of a lucky card.
struct MasterBoardItemData {
    int Id = 0;
    int NameId = 0;
    int DescriptionId = 0;
    GameDefs::BoardItemCategory Category{};
    GameDefs::BoardItemType ItemType{};
    int RipenType = 0;     ///< 1 ripens every decoration, 2 those whose RipenID is this item.
    int DurationTime = 0;  ///< In turns. A negative one has no end.
    bool Saleable = false; ///< Each use counts for the missions.
    bool ResetDestination = false;
    std::string StartTime;
    std::string EndTime;
    FIELDS(Id, NameId, DescriptionId, Category, ItemType, RipenType, DurationTime, Saleable, ResetDestination,
           StartTime, EndTime)

    engine::DateTime EventStartTime() const;
    engine::DateTime EventEndTime() const;
    /// Whether the game time lies in the window, ends included. An empty end is open.
    bool IsActive() const;
};

} // namespace MasterData
