#pragma once

#include "data/defs/DecopartsDefs.h"
#include "engine/core/Record.h"
#include "engine/util/DateTime.h"

#include <string>

namespace MasterData {

/// A kind of decoration. It ripens by one lot at a time, and inside its event window by a second set of values.
struct MasterDecopartsData {
    int Id = 0;
    int NameId = 0;
    int DescriptionId = 0;
    DecopartsDefs::Category CategoryId{};
    int SeriesId = 0;
    bool EnableInvert = false;
    int SizeX = 0;
    int SizeY = 0;
    int Rarity = 0;
    int MaxLevel = 0;
    int NormalHarvestItemId = 0; ///< 0 yields nothing.
    int NormalHarvestMaxValue = 0;
    int NormalHarvestAddingSpeed_s = 0;
    int NormalHarvestAmount = 0;
    int EventHarvestItemId = 0; ///< 0 has no event window.
    int EventHarvestMaxValue = 0;
    int EventHarvestAddingSpeed_s = 0;
    int EventHarvestAmount = 0;
    std::string EventSerialStartTime;
    std::string EventSerialEndTime;
    int HappyPoint = 0;
    int AppleLimitAdd = 0;
    bool NoEffect = false; ///< Left out when an item ripens all decorations.
    bool NotForSale = false;
    int CharacterID = 0;
    int RipenID = 0; ///< The board item that ripens its group.
    FIELDS(Id, NameId, DescriptionId, CategoryId, SeriesId, EnableInvert, SizeX, SizeY, Rarity, MaxLevel,
           NormalHarvestItemId, NormalHarvestMaxValue, NormalHarvestAddingSpeed_s, NormalHarvestAmount,
           EventHarvestItemId, EventHarvestMaxValue, EventHarvestAddingSpeed_s, EventHarvestAmount,
           EventSerialStartTime, EventSerialEndTime, HappyPoint, AppleLimitAdd, NoEffect, NotForSale, CharacterID,
           RipenID)

    engine::DateTime EventStartTime() const;
    engine::DateTime EventEndTime() const;
    /// The window includes its start and excludes its end.
    bool IsInEvent() const;

    // The values that hold at the game time.
    int HarvestItemId() const;
    int HarvestMaxValue() const;
    int HarvestAddingSpeed_s() const;
    int HarvestAmount() const;
};

} // namespace MasterData
