#pragma once

#include "data/defs/CharacterMessageDefs.h"
#include "data/defs/MotionType.h"
#include "data/defs/TutorialDefs.h"
#include "engine/core/Record.h"

namespace MasterData {

/// A line of a talk. Its words have the line's id in the text category that goes with its own.
struct MasterCharacterMessageData {
    int Id = 0;
    CharacterMessageDefs::MessageCategory Category{};
    int CharacterId = 0;
    int NextMasterId = 0;
    float DelayTime = 0; ///< Seconds.
    ::MotionType MotionType = ::MotionType::DemoIdle;
    TutorialDefs::Option Option{};
    FIELDS(Id, Category, CharacterId, NextMasterId, DelayTime, MotionType, Option)
};

} // namespace MasterData
