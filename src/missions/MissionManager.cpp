#include "missions/MissionManager.h"

#include "foundation/NotBuilt.h"

void MissionManager::OpenCheck() {
    NotBuilt("MissionManager::OpenCheck");
}

void MissionManager::AddCount_Cloth(int) {
    NotBuilt("MissionManager::AddCount_Cloth");
}
