#pragma once

#include "data/master/records/MasterMissionData.h"

/// What a mission's row says about the things that count towards it.
namespace MissionRules {

/// Whether an event of the game adds to the mission.
bool Counts(const MasterData::MasterMissionData& mission, MissionDefs::TargetKind kind, MissionDefs::ItemType type,
            int masterId);

/// Whether the mission measures a state, such as a stock or a level, instead of counting events.
bool IsMeasured(const MasterData::MasterMissionData& mission);
bool CanClear(const MasterData::MasterMissionData& mission);
bool HasExpired(const MasterData::MasterMissionData& mission);

/// The least rarity that a kind asks for, or 0.
int RarityOf(MissionDefs::TargetKind kind);
bool IsBuild(MissionDefs::TargetKind kind);
bool IsHappyPoint(MissionDefs::ItemType type);
bool IsDecoPartsOnRegion(MissionDefs::ItemType type);

} // namespace MissionRules
