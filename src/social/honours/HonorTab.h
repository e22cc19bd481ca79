#pragma once

#include "data/defs/MenuDefs.h"
#include "ui/hud/MenuTab.h"

/// The tab of one category of honours.
class HonorTab : public MenuTab {
public:
    MenuDefs::HonorCategory Category() const { return m_Category; }

private:
    DESCRIBED;

    MenuDefs::HonorCategory m_Category = MenuDefs::HonorCategory::City;
};
