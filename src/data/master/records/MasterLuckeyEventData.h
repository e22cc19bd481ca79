#pragma once

#include "engine/core/Record.h"

namespace MasterData {

/// A lucky card. Row n is the card of kind n.
struct MasterLuckeyEventData {
    int EventId = 0;
    int ValueMin = 0;
    int ValueMax = 0;
    int RangeMin = 0; ///< The lowest item id that the card can give.
    int RangeMax = 0;
    int BoardItemNo = 0;
    FIELDS(EventId, ValueMin, ValueMax, RangeMin, RangeMax, BoardItemNo)
};

} // namespace MasterData
