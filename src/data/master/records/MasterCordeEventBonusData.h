#pragma once

#include "data/defs/AvatarDefs.h"
#include "engine/core/Record.h"
#include "engine/util/DateTime.h"

#include <string>

namespace MasterData {

/// A dated bonus of outfit parts.
struct MasterCordeEventBonusData {
    int Id = 0;
    int DescriptionId = 0;
    AvatarDefs::EventBonusType BonusType{};
    int TargetId = 0; ///< The item whose gains it raises.
    std::string SerialStartTime;
    std::string SerialEndTime;
    FIELDS(Id, DescriptionId, BonusType, TargetId, SerialStartTime, SerialEndTime)

    engine::DateTime StartTime() const;
    engine::DateTime EndTime() const;
};

} // namespace MasterData
