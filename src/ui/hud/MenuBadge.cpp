/*
 * Switches the badge and its two texts on or off by the type asked for; before the menu manager is
 * initialized, Show leaves them as they were.
 */
#include "ui/hud/MenuBadge.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/screens/MenuManager.h"

DESCRIBE(MenuBadge, Component) {
    FIELD(m_TextNumber);
    FIELD(m_TextExclamation);
}

void MenuBadge::Show(BadgeTypes badgeType, int number) {
    if (!MenuManager::isExist() || !MenuManager::Instance()->IsInitialize()) return;
    const bool isNumber = badgeType == BadgeTypes::Number;
    const bool isExclamation = badgeType == BadgeTypes::Exclamation;
    if (isNumber) m_TextNumber->SetText(std::to_string(std::min(number, BadgeCountMax)));
    // A count of 120 is written as 99, and 0 or less hides the badge; None hides it whatever the
    // number.
    GetObject().SetActive(isNumber ? number > 0 : isExclamation);
    m_TextNumber->GetObject().SetActive(isNumber);
    m_TextExclamation->GetObject().SetActive(isExclamation);
}
