/*
 * Stores the palette of one event login sheet as text. The names from TermOverColor16 to
 * LaceUnderColor16 match those of MasterLimitedEventColorData in spelling and order, but the two
 * structs share no base, so a change to one leaves the other as it was.
 */
#pragma once

#include "engine/core/Record.h"

#include <string>

namespace MasterData {

/// The colours of an event login sheet, each as "#rrggbb" or "#rrggbbaa".
struct MasterLoginBonusColorData {
    int Id = 0;
    std::string TermOverColor16;
    std::string TermUnderColor16;
    std::string TermTextColor16;
    std::string BackgroundColor16;
    std::string BackgroundDesignColor16;
    std::string LaceOverColor16;
    std::string LaceUnderColor16;
    std::string RewardFrameOverColor16;
    std::string RewardFrameUnderColor16;
    std::string RewardDayFrameColor16;
    std::string RewardDayTextColor16;
    std::string RewardValueFrameColor16;
    std::string RewardValueTextColor16;
    FIELDS(Id, TermOverColor16, TermUnderColor16, TermTextColor16, BackgroundColor16, BackgroundDesignColor16,
           LaceOverColor16, LaceUnderColor16, RewardFrameOverColor16, RewardFrameUnderColor16, RewardDayFrameColor16,
           RewardDayTextColor16, RewardValueFrameColor16, RewardValueTextColor16)
};

} // namespace MasterData
