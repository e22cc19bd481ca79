/*
 * Builds a prize entry from its id, looking up a rarity only for the Building type.
 */
#include "shops/gacha/detail/GachaDetailItemData.h"

#include "data/master/MasterDataManager.h"
#include "ui/screens/MenuUtility.h"

GachaDetailItemData::GachaDetailItemData(int id, Action clickAction) : Id(id), ClickAction(std::move(clickAction)) {
    if (MenuUtility::GetItemType(id) != MenuDefs::ItemType::Building) return;
    // A decoration without master data keeps rarity 0.
    if (const auto* decoration = Master().GetMasterDecopartsData(id)) Rarity = decoration->Rarity;
}
