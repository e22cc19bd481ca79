/*
 * Maps each text category to the name of its pack through one switch. MasterTables uses the name
 * to ask for the pack and the category's number to pick the table, so both must speak of the same
 * category.
 */
#include "data/master/TextCategory.h"

namespace MasterData {

// The names are spelled out because they do not follow from the enumerators by one rule: CityName
// gives "cityname" but CharacterName gives "character_name". The views point at string literals
// and stay valid for the whole run.
std::string_view PackNameOf(TextCategory category) {
    // There is no default label, so a compiler that checks enum switches can point out a category
    // without a name.
    switch (category) {
    case TextCategory::Global: return "master_text_global";
    case TextCategory::NetworkError: return "master_text_network_error";
    case TextCategory::Title: return "master_text_title";
    case TextCategory::Tips: return "master_text_tips";
    case TextCategory::CityName: return "master_text_cityname";
    case TextCategory::CityDescription: return "master_text_citydescription";
    case TextCategory::DecoName: return "master_text_deconame";
    case TextCategory::DecoDescription: return "master_text_decodescription";
    case TextCategory::CrystalName: return "master_text_crystalname";
    case TextCategory::CrystalDescription: return "master_text_crystaldescription";
    case TextCategory::BoarditemName: return "master_text_boarditemname";
    case TextCategory::BoarditemDescription: return "master_text_boarditemdescription";
    case TextCategory::Home: return "master_text_home";
    case TextCategory::CordeName: return "master_text_cordename";
    case TextCategory::CordeDescription: return "master_text_cordedescription";
    case TextCategory::CordeBonus: return "master_text_cordebonus";
    case TextCategory::CordeSeries: return "master_text_cordeseries";
    case TextCategory::CharacterName: return "master_text_character_name";
    case TextCategory::MissionDescription: return "master_text_mission_description";
    case TextCategory::MissionTarget: return "master_text_mission_target";
    case TextCategory::MissionStory: return "master_text_mission_story";
    case TextCategory::Tutorial: return "master_text_tutorial";
    // The name table has no suffix of its own; only the description table below is marked.
    case TextCategory::GameMoneyShopItemName: return "master_text_gamemoneyshopitems";
    case TextCategory::GameMoneyShopItemDescription: return "master_text_gamemoneyshopitems_description";
    case TextCategory::GameMoneyShopRecommendName: return "master_text_shop_recommend_name";
    case TextCategory::GameMoneyShopRecommendDescription: return "master_text_shop_recommend_description";
    // These two packs say "contents" where the enumerators say Benriitem.
    case TextCategory::GameMoneyShopBenriitemName: return "master_text_shop_contents_name";
    case TextCategory::GameMoneyShopBenriitemDescription: return "master_text_shop_contents_description";
    case TextCategory::AreaName: return "master_text_areaname";
    case TextCategory::ArrivalMessage: return "master_text_arrival_message";
    case TextCategory::RosamelMessage: return "master_text_rosamel_message";
    case TextCategory::HintCrystal: return "master_text_hint_crystal";
    case TextCategory::LimitedEventName: return "master_text_limited_event_name";
    case TextCategory::LimitedEventUrl: return "master_text_limited_event_url";
    case TextCategory::LoginBonusTitle: return "master_text_loginbonus_title";
    case TextCategory::Present: return "master_text_present";
    case TextCategory::FirstInfo: return "master_text_firstinfo";
    // Num is the count, not a category. It leaves the switch and gets the empty name.
    case TextCategory::Num: break;
    }
    // Also reached by a number cast to the enum that matches no enumerator.
    return {};
}

} // namespace MasterData
