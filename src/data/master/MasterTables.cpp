/*
 * Lists the packs each load group needs and pairs each one with a function that turns its data
 * into rows of one table. PacksOf only builds these descriptions; no table changes until a caller
 * runs an install. An install checks the shape of the data, fills an entry, has the entry build a
 * keyed dictionary and hands that to the table as its newest load. Text packs go the same way,
 * with the category choosing both the pack name and the table.
 */
#include "data/master/MasterTables.h"

#include "data/master/MasterDataEntries.h"
#include "engine/core/Value.h"

namespace MasterData {
namespace {

/// A table whose rows are keyed by `toDictionary`, an operation of its entry type.
template <class Row, class Entry, class Dictionary>
TablePack Pack(std::string_view name, MasterTable<Row>& table, Dictionary (Entry::*toDictionary)() const) {
    // The table is held by reference, so an install must not be run after the MasterTables it came
    // from is gone.
    const auto install = [&table, toDictionary](const engine::Value& data) {
        // Tested before the conversion, so that data without a row list is turned down instead of
        // being installed as an empty table.
        if (!data["DataList"].IsArray()) return false;
        Entry entry;
        engine::FromValue(data, entry);
        // The optional takes either return type: an operation that gives a plain dictionary always
        // counts as a success, one that gives an optional can still refuse the rows.
        std::optional<MasterDictionary<Row>> dictionary = (entry.*toDictionary)();
        if (!dictionary) return false;
        // Reached only when every check has passed. The new rows go in front of the old ones, so
        // pointers into an earlier load stay valid.
        table.Replace(std::move(*dictionary));
        return true;
    };
    return {std::string(name), install};
}

// The usual case, where the row type alone settles the entry type and its ToDictionary. Tables
// with a differently named operation pass it to the overload above.
template <class Row>
TablePack Pack(std::string_view name, MasterTable<Row>& table) {
    return Pack(name, table, &MasterDataEntry<Row>::ToDictionary);
}

} // namespace

// A group without packs of its own gives an empty list, not an error.
std::vector<TablePack> MasterTables::PacksOf(DataCategory group) {
    switch (group) {
    case DataCategory::Preset:
        return {TextPack(TextCategory::Global), TextPack(TextCategory::Title), TextPack(TextCategory::NetworkError),
                Pack("master_cordepreset", m_CordePresetDataDictionary)};
    case DataCategory::Common: return {TextPack(TextCategory::Tips)};
    case DataCategory::Game: return GamePacks();
    case DataCategory::InitCordeSetting: return OutfitPacks();
    default: return {};
    }
}

std::vector<TablePack> MasterTables::GamePacks() {
    std::vector<TablePack> packs = {
        Pack("master_player_level", m_PlayerLevelDictionary),
        Pack("master_decoparts", m_DecopartsDataDictonary),
        Pack("master_crystal", m_CrystalDataDictonary),
        Pack("master_hint_crystal", m_HintCrystalDataDictionary),
        Pack("master_boarditems", m_BoardItemsDictionary),
        Pack("master_corde", m_CordeDataDictionary),
        Pack("master_cordeseriese", m_CordeSerieseDataDictionary),
        Pack("master_cordedresspoint", m_CordeDressPointDataDictionary),
        Pack("master_code_event_bonus", m_CordeEventBonusDataDictionary),
        Pack("master_cordeshopitems", m_CordeShopItemsDataDictionary),
        Pack("master_mission", m_MissionDataDictionary),
        Pack("master_luckeyevent", m_LuckeyEventDataDictonary),
        Pack("master_city", m_CityDictionary),
        Pack("master_citybonus", m_CityBonusDictionary),
        Pack("master_city_multibonus", m_CityMultiBonusDictionary),
        Pack("master_shoplist", m_ShopListDictionary),
        Pack("master_gamemoneyshopitems", m_GameMoneyShopItemDictionary),
        Pack("master_shopitems", m_ShopItemsDictionary),
        Pack("master_fieldrank", m_FieldRank, &MasterFieldRankDataEntry::ToDictionaryRankData),
        Pack("master_fielddevelopment", m_FieldDevelopment,
             &MasterFieldDevelopmentDataEntry::ToDictionaryDevelopmentData),
        Pack("master_roulette_blue", m_BlueRouletteDictionary),
        Pack("master_roulette_red", m_RedRouletteDictionary),
        Pack("master_roulette_rosamel", m_RosamelRouletteDictionary),
        Pack("master_character_message", m_CharacterMessageDictionary),
        Pack("master_tutorial", m_TutorialDictionary),
        Pack("master_tutorial_tap", m_TutorialTapDataDictionary),
        Pack("master_gacha", m_GachaDataDictionary),
        Pack("master_happypoint", m_HappyPointDataDictionary),
        Pack("master_limited_event", m_LimitedEventDataDictionary),
        Pack("master_limited_event_detail", m_LimitedEventDetailDataDictionary),
        Pack("master_limited_event_color", m_LimitedEventColorDataDictionary),
        Pack("master_login_bonus_color", m_LoginBonusColorDataDictionary),
        Pack("master_game_control_parameters", m_GameControlParametersDictionary),
        Pack("master_googlereward", m_GoogleRewardDictionary),
    };
    // The categories before CityName are left out because the Preset and Common groups load them.
    // With CityName at 4 and Num at 37, this adds 33 text packs, so a category added after
    // CityName joins the Game group by itself.
    for (int category = static_cast<int>(TextCategory::CityName); category < TextCategoryNum; ++category)
        packs.push_back(TextPack(static_cast<TextCategory>(category)));
    return packs;
}

// Each of these is also in GamePacks. Loading both groups installs these tables twice, and the
// later load is the one that is read.
std::vector<TablePack> MasterTables::OutfitPacks() {
    return {
        Pack("master_corde", m_CordeDataDictionary),
        Pack("master_cordeseriese", m_CordeSerieseDataDictionary),
        Pack("master_cordedresspoint", m_CordeDressPointDataDictionary),
        Pack("master_cordeshopitems", m_CordeShopItemsDataDictionary),
        TextPack(TextCategory::CordeName),
        TextPack(TextCategory::CordeDescription),
        TextPack(TextCategory::CordeBonus),
        TextPack(TextCategory::CordeSeries),
    };
}

// The category is used as an array index, so it must be a real one: Num would lie just past the
// end.
TablePack MasterTables::TextPack(TextCategory category) {
    return Pack(PackNameOf(category), m_TextDataDictonary[static_cast<size_t>(category)]);
}

} // namespace MasterData
