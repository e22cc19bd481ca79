#pragma once

#include "data/defs/MenuDefs.h"
#include "engine/core/Callback.h"

/// A line of the list of items that the player can use.
struct ItemData {
    int Id = 0;
    int HaveNum = 0;
    MenuDefs::ItemTabType TabType = MenuDefs::ItemTabType::BoardItem;
    /// Run when the line is chosen.
    engine::Callback<void(const ItemData&)> Callback{};
    engine::Callback<bool(const ItemData&)> IsSelect{};
};
