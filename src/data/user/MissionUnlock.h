#pragma once

namespace MasterData {
struct MasterMissionData;
}

/// Whether the player meets every unlock entry of the mission.
bool MeetsUnlockEntries(const MasterData::MasterMissionData& mission);

/// Whether the mission has a time window that holds the game time, both ends included.
bool IsInTimeWindow(const MasterData::MasterMissionData& mission);
