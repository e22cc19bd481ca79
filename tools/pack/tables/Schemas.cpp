/*
 * Lists the master tables with the record that reads each one, the rules for its columns and the
 * column that holds its key. Four functions each build the schemas of one topic, and Schemas joins
 * them on its first call. TableStep.cpp runs a schema's expand steps in the order of its rules,
 * then Read, then the checks in the same order. A table named in a RowOf rule must itself be in
 * this list under exactly that name, or its rows could not be found.
 */
#include "tools/pack/tables/Schemas.h"

#include "data/master/MasterRecords.h"
#include "tools/pack/tables/CellReader.h"

namespace pack {
namespace {

using namespace MasterData;
using namespace rules;
using enum TextCategory;

// The cells go into the game's record and come back out as a value, so the checks see the record's
// fields and not the cells as written. Each use of the template is a plain function, which is what
// the pointer in Schema needs.
template <class Row>
engine::Value Read(const Yaml& cells) {
    Row row;
    ReadCell(cells, row);
    return engine::ToValue(row);
}

// The enumerator's number is the place in the list: a key whose enumerator is 3 fills place 3. The
// enum must have no negative values in use, as the cast would turn one into a huge index.
template <class Enum>
size_t IndexOf(const Yaml::Entry& entry) {
    return static_cast<size_t>(ReadEnumerator<Enum>(entry.key, entry.origin));
}

// Two tables here name a key other than Id, so their rows are filed under Rank and ParamId. For
// the rest, a row without Id is keyed by its number, which TableStep.cpp allows only if the record
// has no Id field.
std::vector<Schema> BoardSchemas() {
    return {
        {"city",
         Read<MasterCityData>,
         {Text("NameId", CityName), RowOf("ShopItems.Id", "shopitems"), RowOf("NormalBonusId", "citybonus"),
          RowOf("FirstBonusId", "citybonus"), RowOf("EarlyBonusId", "citybonus"),
          RowOf("MultiBonusId", "city_multibonus")}},
        {"citybonus", Read<MasterCityBonusData>, {Item("ItemList.ItemId")}},
        {"city_multibonus",
         Read<MasterCityMultiBonusData>,
         {Item("Item1st.ItemId"), Item("Item2nd.ItemId"), Item("Item3rd.ItemId"), Item("Item4th.ItemId")}},
        {"fieldrank", Read<MasterFieldRankData>, {}, "Rank"},
        {"fielddevelopment", Read<MasterFieldDevelopmentData>, {}, "ParamId"},
        {"luckeyevent", Read<MasterLuckeyEventData>, {Item("RangeMin"), Item("RangeMax"), Item("BoardItemNo")}},
        {"roulette_blue", Read<MasterRouletteData>},
        {"roulette_red", Read<MasterRouletteData>},
        {"roulette_rosamel", Read<MasterRouletteRosamelData>, {RowOf("BoardItemId", "boarditems")}},
        {"game_control_parameters", Read<MasterGameControlParametersData>},
    };
}

// In shopitems the rule on Id applies to the row's own key: what is sold must be a currency or an
// id from one of the known ranges, and in the second case that table must have the row. Its
// NeedElemList is stricter and takes crystals only.
std::vector<Schema> ItemSchemas() {
    return {
        {"boarditems",
         Read<MasterBoardItemData>,
         {Text("NameId", BoarditemName), Text("DescriptionId", BoarditemDescription)}},
        {"crystal", Read<MasterCrystalData>, {Text("NameId", CrystalName), Text("DescriptionId", CrystalDescription)}},
        {"hint_crystal", Read<MasterHintCrystalData>, {Text("DescriptionId", HintCrystal), RowOf("ItemId", "crystal")}},
        {"decoparts",
         Read<MasterDecopartsData>,
         {Text("NameId", DecoName), Text("DescriptionId", DecoDescription), Item("NormalHarvestItemId"),
          Item("EventHarvestItemId"), SerialDay("EventSerialStartTime"), SerialDay("EventSerialEndTime"),
          RowOf("RipenID", "boarditems")}},
        {"shoplist", Read<MasterShopListData>},
        {"shopitems", Read<MasterShopItemsData>, {Item("Id"), RowOf("NeedElemList.Id", "crystal")}},
        {"gamemoneyshopitems", Read<MasterGameMoneyShopItemsData>, {Text("NameId", GameMoneyShopItemName)}},
        {"gacha", Read<MasterGachaData>},
    };
}

std::vector<Schema> OutfitSchemas() {
    // The first rule has only an expand step and the second only a check, so they work on the same
    // column without getting in each other's way. A map from slot to id is already a list when the
    // check looks for the ids in "corde".
    const ColumnRule bySlot = Indexed("CategoryElementId", IndexOf<AvatarDefs::Parts>);
    const ColumnRule parts = RowOf("CategoryElementId", "corde");
    // Words are filed by category and row Id alone. The tables corde and cordeseriese share
    // CordeDescription, and cordeseriese and code_event_bonus share CordeBonus, so rows that write
    // words in such a shared category need different Ids across both tables. Within one row the
    // same Id serves several columns, because their categories differ.
    return {
        {"corde",
         Read<MasterCordeData>,
         {Text("NameId", CordeName), Text("DescriptionId", CordeDescription), RowOf("SeriesId", "cordeseriese"),
          RowOf("EventBonusId", "code_event_bonus"), Indexed("PartsElement", IndexOf<AvatarDefs::PartsElement>)}},
        {"cordeseriese",
         Read<MasterCordeSerieseData>,
         {Text("NameId", CordeSeries), Text("DescriptionId", CordeDescription), Text("SeriesBonusId", CordeBonus),
          bySlot, parts, Indexed("ParamaterCorrectValue", IndexOf<AvatarDefs::TargetParameter>)}},
        {"cordepreset", Read<MasterCordePresetData>, {bySlot, parts}},
        {"cordedresspoint", Read<MasterCordeDressPointData>},
        {"cordeshopitems", Read<MasterCordeShopItemsData>, {Item("Id")}},
        {"code_event_bonus",
         Read<MasterCordeEventBonusData>,
         {Text("DescriptionId", CordeBonus), Item("TargetId"), SerialDay("SerialStartTime"),
          SerialDay("SerialEndTime")}},
    };
}

// A character_message row may name another as its next, and missions name messages for their
// stories. Such references may point forward or across files, as they are compared with the known
// keys only after all tables are read. The AnyId columns accept numbers outside the known id
// ranges, where Item would fail the row.
std::vector<Schema> ProgressSchemas() {
    return {
        {"player_level", Read<MasterPlayerLevelData>},
        {"happypoint", Read<MasterHappyPointData>},
        {"googlereward", Read<MasterGoogleRewardData>},
        {"mission",
         Read<MasterMissionData>,
         {Words("Description", MissionDescription), Words("Target", MissionTarget),
          RowOf("StoryId", "character_message"), RowOf("EndStoryId", "character_message"), AnyId("TargetTableId"),
          AnyId("UnlockDataList.TableId"), AnyId("RewardOpenList.TableId"), AnyId("RewardHideList.TableId"),
          RowOf("AppearCityID", "city"), SerialDay("UnlockTimeStart"), SerialDay("UnlockTimeFinish")}},
        {"character_message",
         Read<MasterCharacterMessageData>,
         {TalkWords("Text"), RowOf("NextMasterId", "character_message")}},
        {"tutorial",
         Read<MasterTutorialData>,
         {RowOf("MessageDataID", "character_message"), RowOf("PlayNumber", "tutorial_tap")}},
        {"tutorial_tap", Read<MasterTutorialTapData>},
        {"limited_event",
         Read<MasterLimitedEventData>,
         {Text("NameTextId", LimitedEventName), Text("UrlTextId", LimitedEventUrl)}},
        {"limited_event_detail",
         Read<MasterLimitedEventDetailData>,
         {RowOf("LimitedEventId", "limited_event"), AnyId("IconId_1"), AnyId("IconId_2")}},
        {"limited_event_color", Read<MasterLimitedEventColorData>},
        {"login_bonus_color", Read<MasterLoginBonusColorData>},
    };
}

} // namespace

const std::vector<Schema>& Schemas() {
    // Built once and kept until the program ends, so callers may hold iterators into it. Lookups
    // by name take the first match, so each name must occur once.
    static const std::vector<Schema> all = [] {
        std::vector<Schema> schemas;
        for (const auto& topic : {BoardSchemas(), ItemSchemas(), OutfitSchemas(), ProgressSchemas()})
            schemas.insert(schemas.end(), topic.begin(), topic.end());
        return schemas;
    }();
    return all;
}

} // namespace pack
