#pragma once

#include <string_view>

namespace MasterData {

/// The text tables. A text id means something only within its category.
enum class TextCategory {
    Global,
    NetworkError,
    Title,
    Tips,
    CityName,
    CityDescription,
    DecoName,
    DecoDescription,
    CrystalName,
    CrystalDescription,
    BoarditemName,
    BoarditemDescription,
    Home,
    CordeName,
    CordeDescription,
    CordeBonus,
    CordeSeries,
    CharacterName,
    MissionDescription,
    MissionTarget,
    MissionStory,
    Tutorial,
    GameMoneyShopItemName,
    GameMoneyShopItemDescription,
    GameMoneyShopRecommendName,
    GameMoneyShopRecommendDescription,
    GameMoneyShopBenriitemName,
    GameMoneyShopBenriitemDescription,
    AreaName,
    ArrivalMessage,
    RosamelMessage,
    HintCrystal,
    LimitedEventName,
    LimitedEventUrl,
    LoginBonusTitle,
    Present,
    FirstInfo,
    Num
};

inline constexpr int TextCategoryNum = static_cast<int>(TextCategory::Num);

/// The name of the pack, and of the table in it, that holds a category. Empty for a value that is no category.
std::string_view PackNameOf(TextCategory category);

} // namespace MasterData
