#pragma once

#include "ui/widgets/Spritesheet.h"

class MenuTab;

/// Makes a row of the active tabs below it, in which exactly one is selected: at first, the first.
class MenuTabController : public Component {
public:
    static constexpr auto ActiveTabImageName = "Tab_base01";
    static constexpr auto InactiveTabImageName = "Tab_base02";

    void ClickAction(Ref<MenuTab> tab);
    Ref<MenuTab> ActiveTab() const { return m_ActiveTab; }

    void OnCreated() override;

private:
    DESCRIBED;

    void Paint(MenuTab& tab, bool isSelected) const;

    /// Whether the template's colours hold in place of the standard ones.
    bool m_UseInspecterSetting = false;
    QMLib::Spritesheet m_Spritesheet;
    Color m_DefaultColor{1, 1, 1, 1};
    Color m_SelectColor{1, 1, 1, 1};
    Color m_DefaultTextColor{1, 1, 1, 1};
    Color m_SelectTextColor{1, 1, 1, 1};
    Ref<MenuTab> m_ActiveTab;
};
