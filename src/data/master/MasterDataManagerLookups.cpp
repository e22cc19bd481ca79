/*
 * Answers lookups by exact key, each from one dictionary of the shared tables that the loading
 * code fills. The lookups do not check a group's state, so a key asked for before its table is
 * installed simply misses. They hand out pointers to rows that the tables own, which callers must
 * not delete. Searches by range, category or other fields over the same tables are separate
 * methods of the class.
 */
#include "data/master/MasterDataManager.h"

#include "data/master/MasterTables.h"

using namespace MasterData;

// The level itself is the key, so no id has to be worked out first.
const MasterPlayerLevelData* MasterDataManager::GetMasterPlayerLevelData(int playerLevel) const {
    return m_Tables->m_PlayerLevelDictionary.Find(playerLevel);
}

// Resetting the Game group clears this table, so after that these lookups miss until the group is
// installed again.
const MasterDecopartsData* MasterDataManager::GetMasterDecopartsData(int id) const {
    return m_Tables->m_DecopartsDataDictonary.Find(id);
}

const MasterCrystalData* MasterDataManager::GetMasterCrystalData(int id) const {
    return m_Tables->m_CrystalDataDictonary.Find(id);
}

const MasterBoardItemData* MasterDataManager::GetMasterBoarditemData(int id) const {
    return m_Tables->m_BoardItemsDictionary.Find(id);
}

const MasterCordeData* MasterDataManager::GetMasterCordeData(int id) const {
    return m_Tables->m_CordeDataDictionary.Find(id);
}

const MasterCordeSerieseData* MasterDataManager::GetMasterCordeSerieseData(int id) const {
    return m_Tables->m_CordeSerieseDataDictionary.Find(id);
}

// Takes a rank's own id. To turn a total of points into a rank, use
// GetMasterCordeDressPointRangeData, which walks the same table by border.
const MasterCordeDressPointData* MasterDataManager::GetMasterCordeDressPointData(int id) const {
    return m_Tables->m_CordeDressPointDataDictionary.Find(id);
}

// GetMasterCordePresetIdRandom draws from this table's keys, so what it returns can be passed
// here. Its 0 for an empty table finds nothing.
const MasterCordePresetData* MasterDataManager::GetMasterCordePresetData(int type) const {
    return m_Tables->m_CordePresetDataDictionary.Find(type);
}

const MasterCordeEventBonusData* MasterDataManager::GetMasterCordeEventBonusData(int id) const {
    return m_Tables->m_CordeEventBonusDataDictionary.Find(id);
}

const MasterMissionData* MasterDataManager::GetMasterMissionData(int id) const {
    return m_Tables->m_MissionDataDictionary.Find(id);
}

const MasterLuckeyEventData* MasterDataManager::GetMasterLuckeyEventData(int id) const {
    return m_Tables->m_LuckeyEventDataDictonary.Find(id);
}

const MasterShopItemsData* MasterDataManager::GetMasterShopItemsData(int id) const {
    return m_Tables->m_ShopItemsDictionary.Find(id);
}

// Gem and coin packs share this table, so check the row's Category before treating it as one or
// the other.
const MasterGameMoneyShopItemsData* MasterDataManager::GetMasterMoneyShopItemsData(int id) const {
    return m_Tables->m_GameMoneyShopItemDictionary.Find(id);
}

const MasterCityData* MasterDataManager::GetMasterCityData(int id) const {
    return m_Tables->m_CityDictionary.Find(id);
}

const MasterCityBonusData* MasterDataManager::GetMasterCityBonusData(int bonusId) const {
    return m_Tables->m_CityBonusDictionary.Find(bonusId);
}

const MasterCityMultiBonusData* MasterDataManager::GetMasterCityMultiBonusData(int multiBonusId) const {
    return m_Tables->m_CityMultiBonusDictionary.Find(multiBonusId);
}

const MasterFieldRankData* MasterDataManager::GetFieldRankData(int rank) const {
    return m_Tables->m_FieldRank.Find(rank);
}

const MasterFieldDevelopmentData* MasterDataManager::GetFieldDevelopmentData(int paramId) const {
    return m_Tables->m_FieldDevelopment.Find(paramId);
}

// Blue and red rows have one type but live in two tables. An id must be looked up in the table it
// came from, since the compiler cannot tell a mix-up.
const MasterRouletteData* MasterDataManager::GetBlueRouletteData(int id) const {
    return m_Tables->m_BlueRouletteDictionary.Find(id);
}

const MasterRouletteData* MasterDataManager::GetRedRouletteData(int id) const {
    return m_Tables->m_RedRouletteDictionary.Find(id);
}

const MasterRouletteRosamelData* MasterDataManager::GetRosamelRouletteData(int id) const {
    return m_Tables->m_RosamelRouletteDictionary.Find(id);
}

// The ids from GetRosamelBadgeMessageData and GetRosamelReturnMessageData are keys of this table.
const MasterCharacterMessageData* MasterDataManager::GetMasterCharacterMessageData(int id) const {
    return m_Tables->m_CharacterMessageDictionary.Find(id);
}

// Takes the step's id, not a play count, for which GetMasterTutorialDataFromPlayCount searches the
// same table.
const MasterTutorialData* MasterDataManager::GetMasterTutorialData(int id) const {
    return m_Tables->m_TutorialDictionary.Find(id);
}

const MasterTutorialTapData* MasterDataManager::GetMasterTutorialTapData(int id) const {
    return m_Tables->m_TutorialTapDataDictionary.Find(id);
}

const MasterGachaData* MasterDataManager::GetMasterGachaData(int id) const {
    return m_Tables->m_GachaDataDictionary.Find(id);
}

const MasterLimitedEventData* MasterDataManager::GetMasterLimitedEventData(int id) const {
    return m_Tables->m_LimitedEventDataDictionary.Find(id);
}

const MasterLimitedEventDetailData* MasterDataManager::GetMasterLimitedEventDetailData(int id) const {
    return m_Tables->m_LimitedEventDetailDataDictionary.Find(id);
}

const MasterLimitedEventColorData* MasterDataManager::GetMasterLimitedEventColorData(int id) const {
    return m_Tables->m_LimitedEventColorDataDictionary.Find(id);
}

const MasterLoginBonusColorData* MasterDataManager::GetMasterLoginBonusColorData(int id) const {
    return m_Tables->m_LoginBonusColorDataDictionary.Find(id);
}

// Gives the value instead of the row. A missing parameter reads as 0, which a caller cannot tell
// from a stored 0.
float MasterDataManager::GetMasterGameControlParameters(int id) const {
    const MasterGameControlParametersData* parameter = m_Tables->m_GameControlParametersDictionary.Find(id);
    return parameter ? parameter->Value : 0;
}
