/*
 * Passes a tap on a tab to the callback given in Setup, which has to come first: until then the
 * tab is not interactive and ignores taps.
 */
#include "shops/money/GameMoneyCategoryTab.h"

#include "engine/scene/Describe.h"
#include "ui/hud/MenuTab.h"

DESCRIBE(GameMoneyCategoryTab, Component) {
    FIELD(m_CategoryType);
    OPTIONAL_FIELD(m_MenuTab);
    HANDLER(OnClickButton);
}

void GameMoneyCategoryTab::Setup(ClickCallback clickCallback) {
    // An unassigned MenuTab is looked up on the tab's own object.
    if (!m_MenuTab) m_MenuTab = GetObject().Get<MenuTab>();
    m_ClickAction = std::move(clickCallback);
    m_IsInteractive = true;
}

void GameMoneyCategoryTab::OnClickButton() {
    if (m_IsInteractive) m_ClickAction(this);
}

void GameMoneyCategoryTab::ChangeTabColor() {
    if (m_MenuTab) m_MenuTab->ClickColorChangeAction();
}
