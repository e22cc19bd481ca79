/*
 * Holds a tutorial tap target as camera and object names and also as a grid position, with its
 * icon, area size and end timing. The row itself does not decide which of them applies.
 */
#pragma once

#include "data/defs/TutorialDefs.h"
#include "engine/core/Record.h"

#include <string>

namespace MasterData {

/// What a tutorial step points at.
struct MasterTutorialTapData {
    int Id = 0;
    int FilterId = 0;
    std::string TargetCameraName;
    std::string TargetObjectName;
    int TargetGridX = 0;
    int TargetGridY = 0;
    bool DispOnMap = false;
    TutorialDefs::TapIconType TapIconType{};
    TutorialDefs::TapTiming EndTiming{};
    TutorialDefs::TapAreaSize TapAreaSize{};
    FIELDS(Id, FilterId, TargetCameraName, TargetObjectName, TargetGridX, TargetGridY, DispOnMap, TapIconType,
           EndTiming, TapAreaSize)
};

} // namespace MasterData
