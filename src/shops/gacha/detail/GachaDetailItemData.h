#pragma once

#include "foundation/Engine.h"

/// One prize of a gacha's detail, and what a tap on it does.
struct GachaDetailItemData {
    using Action = Callback<void(const GachaDetailItemData&)>;

    /// Takes the rarity of a decoration; any other prize has rarity 0.
    GachaDetailItemData(int id, Action clickAction);

    int Id = 0;
    int Rarity = 0;
    Action ClickAction;
};

/// A column of the prize list: two prizes, of which the second may be missing.
struct GachaDetailScrollItemData {
    std::array<std::optional<GachaDetailItemData>, 2> ItemDataList;
};
