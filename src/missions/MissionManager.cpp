#include "missions/MissionManager.h"

#include "foundation/NotBuilt.h"

void MissionManager::OpenCheck() {
    NotBuilt("MissionManager::OpenCheck");
}

void MissionManager::AddCount_Cloth(int) {
    NotBuilt("MissionManager::AddCount_Cloth");
}

void MissionManager::Initialize() {
    NotBuilt("MissionManager::Initialize");
}

void MissionManager::UpdateMissionBadge() {
    NotBuilt("MissionManager::UpdateMissionBadge");
}

Routine MissionManager::LimitedEventStartup() {
    NotBuilt("MissionManager::LimitedEventStartup");
    co_return;
}
