#pragma once

#include "data/defs/GameDefs.h"
#include "ui/screens/MenuDialogBase.h"

/// Asks how many to sell, and sells them.
class DecoPartsSellWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        GameDefs::RewardItemType ItemType{};
        int ItemId = 0;
        int SalePrice = 0;
    };
};
