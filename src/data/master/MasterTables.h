/*
 * Holds the master tables side by side and describes how to fill them. A caller asks PacksOf for a
 * load group, gets the data of each named pack and passes it to that pack's install, which
 * replaces the contents of the matching table here. Readers go to the tables directly and find
 * them empty until then. The installs refer back to these members, so the object has to stay in
 * place while a TablePack is in use.
 */
#pragma once

#include "data/master/DataCategory.h"
#include "data/master/MasterRecords.h"
#include "data/master/MasterTable.h"
#include "data/master/TextCategory.h"

#include <functional>

namespace engine {
// Declared only, since install's signature needs no more than a reference to it.
class Value;
}

namespace MasterData {

/// A pack that a load group needs, and how its table is put in place.
struct TablePack {
    // An own copy, so the pack does not depend on the text it was named from.
    std::string name;
    /// False, with the table left as it was, when the data is no such table.
    std::function<bool(const engine::Value&)> install;
};

/// Every master table, and the packs that fill them.
struct MasterTables {
    /// In the order of installing.
    std::vector<TablePack> PacksOf(DataCategory group);

    MasterTable<MasterPlayerLevelData> m_PlayerLevelDictionary;
    MasterTable<MasterDecopartsData> m_DecopartsDataDictonary;
    MasterTable<MasterCrystalData> m_CrystalDataDictonary;
    MasterTable<MasterHintCrystalData> m_HintCrystalDataDictionary;
    MasterTable<MasterShopListData> m_ShopListDictionary;
    MasterTable<MasterGameMoneyShopItemsData> m_GameMoneyShopItemDictionary;
    MasterTable<MasterShopItemsData> m_ShopItemsDictionary;
    MasterTable<MasterLuckeyEventData> m_LuckeyEventDataDictonary;
    MasterTable<MasterBoardItemData> m_BoardItemsDictionary;
    MasterTable<MasterCityData> m_CityDictionary;
    MasterTable<MasterCityBonusData> m_CityBonusDictionary;
    MasterTable<MasterCityMultiBonusData> m_CityMultiBonusDictionary;
    // This table and m_FieldDevelopment are not filled through the usual ToDictionary; each names
    // its own operation of its entry type.
    MasterTable<MasterFieldRankData> m_FieldRank;
    MasterTable<MasterFieldDevelopmentData> m_FieldDevelopment;
    // Blue and red share a row type but have separate packs, so the same key can mean different
    // rows in the two.
    MasterTable<MasterRouletteData> m_BlueRouletteDictionary;
    MasterTable<MasterRouletteData> m_RedRouletteDictionary;
    MasterTable<MasterRouletteRosamelData> m_RosamelRouletteDictionary;
    // Filled by the Game group and by InitCordeSetting, as are the series, dress point and shop
    // item tables. The event bonus table comes with Game alone.
    MasterTable<MasterCordeData> m_CordeDataDictionary;
    MasterTable<MasterCordeSerieseData> m_CordeSerieseDataDictionary;
    MasterTable<MasterCordeDressPointData> m_CordeDressPointDataDictionary;
    MasterTable<MasterCordeEventBonusData> m_CordeEventBonusDataDictionary;
    // Comes with the Preset group, unlike the other outfit tables.
    MasterTable<MasterCordePresetData> m_CordePresetDataDictionary;
    MasterTable<MasterCordeShopItemsData> m_CordeShopItemsDataDictionary;
    MasterTable<MasterMissionData> m_MissionDataDictionary;
    MasterTable<MasterCharacterMessageData> m_CharacterMessageDictionary;
    MasterTable<MasterTutorialData> m_TutorialDictionary;
    MasterTable<MasterTutorialTapData> m_TutorialTapDataDictionary;
    MasterTable<MasterGachaData> m_GachaDataDictionary;
    MasterTable<MasterHappyPointData> m_HappyPointDataDictionary;
    MasterTable<MasterLimitedEventData> m_LimitedEventDataDictionary;
    MasterTable<MasterLimitedEventDetailData> m_LimitedEventDetailDataDictionary;
    MasterTable<MasterLimitedEventColorData> m_LimitedEventColorDataDictionary;
    MasterTable<MasterLoginBonusColorData> m_LoginBonusColorDataDictionary;
    MasterTable<MasterGameControlParametersData> m_GameControlParametersDictionary;
    MasterTable<MasterGoogleRewardData> m_GoogleRewardDictionary;
    std::array<MasterTable<MasterTextData>, TextCategoryNum> m_TextDataDictonary;

private:
    // The longer lists behind PacksOf, which is the way to reach them from outside.
    std::vector<TablePack> GamePacks();
    std::vector<TablePack> OutfitPacks();
    // Takes a category below Num, since it picks the table by that number.
    TablePack TextPack(TextCategory category);
};

} // namespace MasterData
