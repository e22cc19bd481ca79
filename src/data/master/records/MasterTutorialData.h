#pragma once

#include "data/defs/TutorialDefs.h"
#include "engine/core/Record.h"

namespace MasterData {

/// A step of the tutorial.
struct MasterTutorialData {
    int Id = 0;
    int MessageDataID = 0;
    TutorialDefs::PlayType PlayType{};
    TutorialDefs::TutorialType TutorialType{};
    int NextMasterID = 0;
    bool IsSavePoint = false;
    int ServerPlayNumber = 0; ///< The progress that the server keeps.
    int PlayNumber = 0;       ///< The key of its tap target.
    TutorialDefs::TimingType Timing{};
    int DiceRollValue = 0; ///< The total that the dice must show, or 0.
    float DelayTime = 0;   ///< Seconds.
    TutorialDefs::Option Option{};
    FIELDS(Id, MessageDataID, PlayType, TutorialType, NextMasterID, IsSavePoint, ServerPlayNumber, PlayNumber, Timing,
           DiceRollValue, DelayTime, Option)
};

} // namespace MasterData
