#pragma once

namespace MasterData {
struct MasterMissionData;
}

/// Whether the player meets every unlock entry of the mission.
bool MeetsUnlockEntries(const MasterData::MasterMissionData& mission);

/// Whether the mission belongs to no limited event, or to the one that runs now.
bool BelongsToRunningEvent(const MasterData::MasterMissionData& mission);

/// Whether the mission has a time window that holds the game time, both ends included.
bool IsInTimeWindow(const MasterData::MasterMissionData& mission);

/// Whether the mission's time window holds the game time and its limited event, if it names one, runs. The events
/// come back each month, so a window of dates alone cannot tell one event's missions from the next one's.
bool IsRunning(const MasterData::MasterMissionData& mission);
