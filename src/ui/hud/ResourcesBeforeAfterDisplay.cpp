/*
 * Shows an item's icon beside two amounts that the caller has already worked out; nothing is
 * subtracted or checked here. Amounts of 500 and 380 appear as exactly those digits.
 */
#include "ui/hud/ResourcesBeforeAfterDisplay.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/widgets/ImageSelector.h"

namespace {

const Color AfterColor{1, 0, 0, 1};

// An item type other than these three gives an empty name, which SetItemIcon hands to the selector
// unchanged.
std::string_view IconName(MenuDefs::ItemType itemType) {
    switch (itemType) {
    case MenuDefs::ItemType::Coin: return MenuDefs::NameCoin;
    case MenuDefs::ItemType::Apple: return MenuDefs::NameApple;
    case MenuDefs::ItemType::Gem: return MenuDefs::NameGem;
    default: return {};
    }
}

} // namespace

DESCRIBE(ResourcesBeforeAfterDisplay, Component) {
    FIELD(m_Icon);
    FIELD(m_BeforeText);
    FIELD(m_AfterText);
}

void ResourcesBeforeAfterDisplay::Setup(MenuDefs::ItemType itemType, int beforeValue, int afterValue) {
    SetItemIcon(itemType);
    m_BeforeText->SetText(std::to_string(beforeValue));
    m_AfterText->SetText(std::to_string(afterValue));
    // Set on every Setup, so the later amount is red whatever colour the text had before.
    m_AfterText->color = AfterColor;
}

void ResourcesBeforeAfterDisplay::SetItemIcon(MenuDefs::ItemType itemType) {
    m_Icon->Apply(IconName(itemType));
}
