#pragma once

#include "engine/core/Record.h"

namespace MasterData {

/// An amount of an item, whose id tells its kind.
struct ItemAmount {
    int ItemId = 0;
    int Value = 0;
    FIELDS(ItemId, Value)
};

} // namespace MasterData
