#pragma once

#include "deco/menus/DecoPartsItemData.h"

/// What the layout menu is opened with.
struct LayoutMenuParam {
    int DecoPartsId = 0;
    int DecoUniqueId = 0;
    /// False for a new placement from the list.
    bool CanRemove = true;
    bool CanRoll = true;
    /// After a placement, goes on with the next unplaced copy.
    bool CanContinue = false;
    /// The list's selection; carried for the list, and not read by the menu.
    engine::Callback<DecoPartsSelectData()> GetSelectDecoData;
};
