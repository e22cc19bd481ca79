#pragma once

#include "data/defs/GameDefs.h"
#include "data/defs/MissionDefs.h"
#include "engine/core/Record.h"
#include "engine/util/DateTime.h"

#include <string>
#include <vector>

namespace MasterData {

/// A condition for a mission to open.
struct UnlockData {
    MissionDefs::UnlockType Type{};
    int TableId = 0;
    int Value = 0;
    FIELDS(Type, TableId, Value)
};

/// A reward of a mission.
struct RewardData {
    GameDefs::RewardItemType Type{};
    int TableId = 0;
    int Value = 0;
    FIELDS(Type, TableId, Value)
};

/// A mission: what it counts, when it opens and what it pays.
struct MasterMissionData {
    int Id = 0;
    MissionDefs::Category Category{};
    MissionDefs::SubCategory SubCategory{};
    MissionDefs::Importance Importance{};
    int StoryId = 0;    ///< The talk when it opens.
    int EndStoryId = 0; ///< The talk when it is cleared.
    int CaractorId = 0;
    MissionDefs::TargetKind TargetKind{};
    MissionDefs::ItemType TargetType{};
    int TargetTableId = 0; ///< 0 counts any.
    int TargetValue = 0;
    bool DailyMission = false;
    int UnlockLevelMin = 0;
    int UnlockLevelMax = 0;
    bool UnlockTimeUsed = false;
    std::string UnlockTimeStart;
    std::string UnlockTimeFinish;
    std::vector<UnlockData> UnlockDataList = std::vector<UnlockData>(MissionDefs::UnlockListNum);
    int RewardExp = 0;
    int AppearCharacter = 0; ///< Stands on the board until the mission is cleared.
    int AppearCityID = 0;
    std::vector<RewardData> RewardOpenList = std::vector<RewardData>(MissionDefs::RewardOpenListNum);
    std::vector<RewardData> RewardHideList = std::vector<RewardData>(MissionDefs::RewardHideListNum);
    int SpanKind = 0; ///< The pool of event missions that it belongs to.
    int SpanNum = 0;  ///< How many of the pool are open at a time.
    MissionDefs::SpanMethodDefine SpanMethod{};
    FIELDS(Id, Category, SubCategory, Importance, StoryId, EndStoryId, CaractorId, TargetKind, TargetType,
           TargetTableId, TargetValue, DailyMission, UnlockLevelMin, UnlockLevelMax, UnlockTimeUsed, UnlockTimeStart,
           UnlockTimeFinish, UnlockDataList, RewardExp, AppearCharacter, AppearCityID, RewardOpenList, RewardHideList,
           SpanKind, SpanNum, SpanMethod)

    engine::DateTime UnlockStartTime() const;
    engine::DateTime UnlockEndTime() const;
};

} // namespace MasterData
