#pragma once

#include "data/defs/GameDefs.h"
#include "engine/core/Record.h"

#include <string>

namespace MasterData {

/// A period of a limited event. Row n is the detail id n.
struct MasterLimitedEventDetailData {
    int LimitedEventDetailId = 0;
    int LimitedEventId = 0;
    int DetailSpan = 0; ///< The number of the period within its event.
    std::string DetailSpanStart;
    std::string DetailSpanEnd;
    int MessageId = 0;
    int TopImageId = 0;
    GameDefs::RewardItemType IconType_1{};
    int IconId_1 = 0;
    GameDefs::RewardItemType IconType_2{};
    int IconId_2 = 0;
    GameDefs::LimitedEventStatus EventStatus{};
    FIELDS(LimitedEventDetailId, LimitedEventId, DetailSpan, DetailSpanStart, DetailSpanEnd, MessageId, TopImageId,
           IconType_1, IconId_1, IconType_2, IconId_2, EventStatus)
};

} // namespace MasterData
