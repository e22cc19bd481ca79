/*
 * Finds the tabs below its object, gives them its spritesheet and its ClickAction as their
 * callback, and keeps track of the selected one. Selection moves by painting the old tab as
 * inactive before the new one is stored and painted as active.
 */
#include "ui/hud/MenuTabController.h"

#include "engine/scene/Describe.h"
#include "ui/hud/MenuTab.h"

namespace {

const Color StandardTabColor{0.98039216f, 0.73333335f, 0.63529414f, 1};
const Color StandardMarkColor{0.9607843f, 0.4627451f, 0.25490198f, 1};
const Color StandardSelectedColor{1, 1, 1, 1};

} // namespace

DESCRIBE(MenuTabController, Component) {
    FIELD(m_UseInspecterSetting);
    FIELD(m_Spritesheet);
    FIELD(m_DefaultColor);
    FIELD(m_SelectColor);
    FIELD(m_DefaultTextColor);
    FIELD(m_SelectTextColor);
}

void MenuTabController::OnCreated() {
    if (!m_UseInspecterSetting) {
        // The colours have to be settled before the loop below, which paints with them.
        m_DefaultColor = StandardTabColor;
        m_DefaultTextColor = StandardMarkColor;
        m_SelectColor = StandardSelectedColor;
        m_SelectTextColor = StandardSelectedColor;
    }
    const auto tabs = GetObject().GetAllInChildren<MenuTab>();
    for (const auto& tab : tabs) {
        tab->Initialize(m_Spritesheet, {this, &MenuTabController::ClickAction});
        Paint(*tab, false);
    }
    // Goes the same way as a tap, but with no earlier tab to repaint.
    if (!tabs.empty()) ClickAction(tabs.front());
}

void MenuTabController::ClickAction(Ref<MenuTab> tab) {
    if (!tab) return;
    if (m_ActiveTab) {
        // A notice goes out when its tab is left, not when it is selected. Choosing the selected
        // tab again also puts it out, and the painting below then restores the look.
        if (m_ActiveTab->NoticeAutoOff()) m_ActiveTab->SetHaveNotice(false);
        Paint(*m_ActiveTab, false);
    }
    m_ActiveTab = tab;
    Paint(*tab, true);
}

void MenuTabController::Paint(MenuTab& tab, bool isSelected) const {
    tab.SetTabImage(isSelected ? ActiveTabImageName : InactiveTabImageName);
    tab.SetTabColor(isSelected ? m_SelectColor : m_DefaultColor);
    tab.SetTabMarkColor(isSelected ? m_SelectTextColor : m_DefaultTextColor);
}
