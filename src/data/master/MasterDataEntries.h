/*
 * Gives each master record type a named table type built on MasterDataEntry. Most names are plain
 * aliases, which add nothing to the template and are the very same type as its instantiation.
 * Three are structs derived from it, because their tables also offer a dictionary keyed by a
 * chosen field of the record. A new record needs just an alias unless it wants such an extra
 * lookup.
 */
#pragma once

#include "data/master/MasterDataEntry.h"
#include "data/master/MasterRecords.h"

/// The table type of every master record.
namespace MasterData {

using MasterBoardItemDataEntry = MasterDataEntry<MasterBoardItemData>;
using MasterCharacterDataEntry = MasterDataEntry<MasterCharacterData>;
using MasterCharacterMessageDataEntry = MasterDataEntry<MasterCharacterMessageData>;
using MasterCityBonusDataEntry = MasterDataEntry<MasterCityBonusData>;
using MasterCityDataEntry = MasterDataEntry<MasterCityData>;
using MasterCityMultiBonusDataEntry = MasterDataEntry<MasterCityMultiBonusData>;
using MasterCordeDataEntry = MasterDataEntry<MasterCordeData>;
using MasterCordeDressPointDataEntry = MasterDataEntry<MasterCordeDressPointData>;
using MasterCordeEventBonusDataEntry = MasterDataEntry<MasterCordeEventBonusData>;
using MasterCordePresetDataEntry = MasterDataEntry<MasterCordePresetData>;
using MasterCordeSerieseDataEntry = MasterDataEntry<MasterCordeSerieseData>;
using MasterCordeShopItemsDataEntry = MasterDataEntry<MasterCordeShopItemsData>;
using MasterCrystalDataEntry = MasterDataEntry<MasterCrystalData>;
using MasterDecopartsDataEntry = MasterDataEntry<MasterDecopartsData>;
using MasterEnemyDataEntry = MasterDataEntry<MasterEnemyData>;
using MasterEnemyGroupDataEntry = MasterDataEntry<MasterEnemyGroupData>;
using MasterGachaDataEntry = MasterDataEntry<MasterGachaData>;
using MasterGachaDecopartsDataEntry = MasterDataEntry<MasterGachaDecopartsData>;
using MasterGameControlParametersDataEntry = MasterDataEntry<MasterGameControlParametersData>;
using MasterGameMoneyShopItemsDataEntry = MasterDataEntry<MasterGameMoneyShopItemsData>;
using MasterHappyPointDataEntry = MasterDataEntry<MasterHappyPointData>;
using MasterHintCrystalDataEntry = MasterDataEntry<MasterHintCrystalData>;
using MasterHonorDataEntry = MasterDataEntry<MasterHonorData>;
using MasterHonorRewardDataEntry = MasterDataEntry<MasterHonorRewardData>;
using MasterLimitedEventColorDataEntry = MasterDataEntry<MasterLimitedEventColorData>;
using MasterLimitedEventDataEntry = MasterDataEntry<MasterLimitedEventData>;
using MasterLimitedEventDetailDataEntry = MasterDataEntry<MasterLimitedEventDetailData>;
using MasterLoginBonusColorDataEntry = MasterDataEntry<MasterLoginBonusColorData>;
using MasterLuckeyEventDataEntry = MasterDataEntry<MasterLuckeyEventData>;
using MasterMissionDataEntry = MasterDataEntry<MasterMissionData>;
using MasterPlayerLevelDataEntry = MasterDataEntry<MasterPlayerLevelData>;
using MasterRouletteDataEntry = MasterDataEntry<MasterRouletteData>;
using MasterRouletteRosamelDataEntry = MasterDataEntry<MasterRouletteRosamelData>;
using MasterShopItemsDataEntry = MasterDataEntry<MasterShopItemsData>;
using MasterShopListDataEntry = MasterDataEntry<MasterShopListData>;
using MasterTextDataEntry = MasterDataEntry<MasterTextData>;
using MasterTutorialDataEntry = MasterDataEntry<MasterTutorialData>;
using MasterTutorialTapDataEntry = MasterDataEntry<MasterTutorialTapData>;

// A distinct type, not an alias: a plain MasterDataEntry of MasterFieldRankData does not have the
// method below, so the table has to be created as this struct.
struct MasterFieldRankDataEntry : MasterDataEntry<MasterFieldRankData> {
    // The pointer to member tells ToDictionaryBy which field becomes the key, so a row with Rank 3
    // is found under 3. The return type is deduced and follows whatever ToDictionaryBy returns.
    auto ToDictionaryRankData() const { return ToDictionaryBy(&MasterFieldRankData::Rank); }
};

struct MasterGoogleRewardDataEntry : MasterDataEntry<MasterGoogleRewardData> {
    // Shares its name with the method of MasterFieldRankDataEntry, but the key is the Rank of the
    // reward record, so the two dictionaries are not interchangeable.
    auto ToDictionaryRankData() const { return ToDictionaryBy(&MasterGoogleRewardData::Rank); }
};

struct MasterFieldDevelopmentDataEntry : MasterDataEntry<MasterFieldDevelopmentData> {
    // Keyed by ParamId, not by a rank as in the two structs above. Renaming that field in the
    // record breaks this line at compile time, even if nobody calls the method.
    auto ToDictionaryDevelopmentData() const { return ToDictionaryBy(&MasterFieldDevelopmentData::ParamId); }
};

} // namespace MasterData
