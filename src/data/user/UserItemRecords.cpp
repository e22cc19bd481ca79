/*
 * Keeps a crystal count between zero and its cap, and finds an outfit part's master record by id.
 */
#include "data/user/UserItemRecords.h"

#include "data/user/FindMaster.h"
#include "data/user/UserItemData.h"

UserCrystalData::UserCrystalData(int masterId, int num) : MasterId(masterId) {
    // A num above the cap leaves the count at 0.
    SetNum(num);
}

void UserCrystalData::SetNum(int num) {
    if (num <= UserItemData::NumMaxCrystal) m_Num = std::max(num, 0);
}

const MasterData::MasterCordeData* UserAvatarItemData::MasterData() const {
    return FindMaster(&MasterDataManager::GetMasterCordeData, MasterId);
}
