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

int MissionManager::GetBaseValue(int) const {
    NotBuilt("MissionManager::GetBaseValue");
    return {};
}

void MissionManager::AddCount_Get(MissionDefs::ItemType, int, int) {
    NotBuilt("MissionManager::AddCount_Get");
}

void MissionManager::AddCount_Use(MissionDefs::ItemType, int, int) {
    NotBuilt("MissionManager::AddCount_Use");
}

void MissionManager::AddCount_DiceShrow() {
    NotBuilt("MissionManager::AddCount_DiceShrow");
}

void MissionManager::SetCount_Custom(int, int) {
    NotBuilt("MissionManager::SetCount_Custom");
}

bool MissionManager::IsMissionRegisting() const {
    NotBuilt("MissionManager::IsMissionRegisting");
    return {};
}

void MissionManager::AchievementCheck() {
    NotBuilt("MissionManager::AchievementCheck");
}

bool MissionManager::IsMissionUpdating() const {
    NotBuilt("MissionManager::IsMissionUpdating");
    return false;
}

void MissionManager::AddCount_Get_Delay(MissionDefs::ItemType, int, int) {
    NotBuilt("MissionManager::AddCount_Get_Delay");
}

void MissionManager::AddCount_Arrive(int) {
    NotBuilt("MissionManager::AddCount_Arrive");
}

void MissionManager::AddCount_ArriveMulti(int) {
    NotBuilt("MissionManager::AddCount_ArriveMulti");
}

void MissionManager::AddCount_Stop(int) {
    NotBuilt("MissionManager::AddCount_Stop");
}

void MissionManager::AddCount_Buy(MissionDefs::ItemType, int, int) {
    NotBuilt("MissionManager::AddCount_Buy");
}
