/*
 * Fills one reward slot, taking name and picture from the item's type and id.
 */
#include "board/cities/bonus/CityBonusElemDisplay.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(CityBonusElemDisplay, Component) {
    FIELD(m_NameText);
    FIELD(m_ValueText);
    FIELD(m_ImageSelector);
}

void CityBonusElemDisplay::Setup(const PayOffData& item, int multipleBonus) {
    m_NameText->SetText(MenuUtility::GetRewardItemName(item.type, item.ItemId));
    // `multipleBonus` affects the colour alone: 2 turns the amount red, 0 or 1 leaves it plain,
    // and the number is printed as it came.
    m_ValueText->SetText(Format(multipleBonus > 1 ? "<color=red>{0}</color>" : "{0}", item.ItemAmount));
    m_ImageSelector->Apply(MenuUtility::GetRewardItemImageName(item.type, item.ItemId));
}
