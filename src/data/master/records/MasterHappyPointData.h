#pragma once

#include "engine/core/Record.h"

namespace MasterData {

/// A rank of happy points. The rows ascend.
struct MasterHappyPointData {
    int LowerLimit = 1;
    int AppleMax = 0;
    FIELDS(LowerLimit, AppleMax)
};

} // namespace MasterData
