#pragma once

#include "engine/core/Record.h"

#include <string>

namespace MasterData {

/// An achievement of the games service.
struct MasterGoogleRewardData {
    int Id = 0;
    int Rank = 0;                ///< The player level that unlocks it.
    std::string UniqueID;        ///< For the log.
    std::string UniqueIDProduct; ///< What is reported to the service.
    FIELDS(Id, Rank, UniqueID, UniqueIDProduct)
};

} // namespace MasterData
