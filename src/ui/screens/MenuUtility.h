#pragma once

#include "data/defs/DecopartsDefs.h"
#include "data/defs/GachaDefs.h"
#include "data/defs/GameDefs.h"
#include "data/defs/MenuDefs.h"

#include <string>
#include <string_view>

/// What the windows share to put texts and items on the screen.
namespace MenuUtility {

/// Expands a master text, "format.argument.argument". An argument is a word, or a key and an id such as "CI_1100001".
std::string InsertDataToText(std::string_view message);
/// What a key and an id stand for; the id as it is written when they stand for nothing.
std::string GetDataText(std::string_view type, std::string_view strId);
/// The player's name for "NAME"; any other word stands for itself.
std::string GetDataText(std::string_view type);

// An id tells its kind by its range. The two views draw some of the borders differently.
MenuDefs::ItemType GetItemType(int id);
GameDefs::RewardItemType GetRewardItemType(int id);
/// How many the player owns.
int GetItemAmount(int id);

// Display names. What the tables lack is named by its id.
std::string GetItemName(int id);
std::string GetBoardItemName(int id);
std::string GetCrystalName(int id);
/// Also names a character.
std::string GetBuildingName(int id);
std::string GetCordeName(int id);
std::string GetEventPointName(int id);
std::string GetRewardItemName(int id);
std::string GetRewardItemName(GameDefs::RewardItemType type, int id);
std::string GetDecoPartsCategoryName(DecopartsDefs::Category category);

// Sprite names.
std::string GetItemImageName(int id);
std::string GetBoardItemImageName(int id);
/// The small icon of a board item in effect.
std::string GetItemIconImageName(int id);
std::string GetCrystalImageName(int id);
std::string GetCordeImageName(int id);
std::string GetEventPointImageName(int id);
std::string GetBuildingImageName(int id);
std::string GetRewardItemImageName(GameDefs::RewardItemType type, int id);
std::string GetGachaCurrencyIconName(GachaDefs::CurrencyType currency);
/// A price in apples shows the apple; every kind that is not coins or apples shows the diamond.
std::string GetPaymentTypeIconName(MenuDefs::PaymentType payment);

/// An amount that suffices, in green.
std::string GetValidColorText(int value);
/// An amount that falls short, in red.
std::string GetInvalidColorText(int value);

/// The badges of an outfit shop line, in the order in which the shop sorts them.
enum CordeShopItemState { CordeShopNew = 1, CordeShopSale = 2, CordeShopLimited = 3, CordeShopPlain = 99 };

/// Takes a master row or a list entry of the shop, or null.
template <class Line>
CordeShopItemState GetCordeShopItemState(const Line* line) {
    if (!line) return CordeShopPlain;
    if (line->IsNew) return CordeShopNew;
    if (line->IsSale) return CordeShopSale;
    return line->IsLimited ? CordeShopLimited : CordeShopPlain;
}

} // namespace MenuUtility
