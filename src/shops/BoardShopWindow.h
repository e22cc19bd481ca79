#pragma once

#include "shops/ShopCalls.h"
#include "ui/screens/MenuDialogBase.h"

/// The shop of an item-shop panel.
class BoardShopWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        bool CanBuy = false;
        std::vector<NWShopLineup::LineupInfo> LineupData;
    };
};
