#pragma once

#include "data/defs/MenuDefs.h"
#include "ui/hud/MenuTab.h"

/// A tab of the event ranking: its top, or the page that holds the player.
class LimitedEventRankingTab : public MenuTab {
public:
    MenuDefs::LimitedEventRankingTabType Category() const { return m_Category; }

private:
    DESCRIBED;

    MenuDefs::LimitedEventRankingTabType m_Category{};
};

/// A tab of the event rewards: those at point thresholds, or those of the ranking.
class LimitedEventRewardTab : public MenuTab {
public:
    MenuDefs::LimitedEventRewardCategory Category() const { return m_Category; }

private:
    DESCRIBED;

    MenuDefs::LimitedEventRewardCategory m_Category{};
};

/// Selects the first of the tabs whose category is the one given.
template <class Tab, class CategoryType>
void HighlightTab(const std::vector<Ref<Tab>>& tabs, CategoryType category) {
    for (const auto& tab : tabs) {
        if (tab->Category() != category) continue;
        tab->ClickColorChangeAction();
        return;
    }
}
