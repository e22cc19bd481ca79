#pragma once

#include "data/defs/AreaDefs.h"
#include "engine/core/Callback.h"

#include <memory>

/// One choice of a ticket's selection dialog. Its kind says what it stands for.
struct SelectItemData {
    using ClickCallback = engine::Callback<void(const SelectItemData&)>;

    SelectItemData(int id, ClickCallback callback) : Callback(std::move(callback)), ItemId(id) {}
    virtual ~SelectItemData() = default;

    ClickCallback Callback;
    const int ItemId;
};

/// A board item that an exchange ticket can become.
struct ExchangeItemData : SelectItemData {
    using SelectItemData::SelectItemData;
};

/// A region whose decorations the removal ticket can clear.
struct RemoveAreaData : SelectItemData {
    RemoveAreaData(AreaDefs::Region region, ClickCallback callback)
        : SelectItemData(0, std::move(callback)), AreaID(region) {}

    const AreaDefs::Region AreaID;
};

/// The rows of a list are shared, so that each keeps its kind.
using SelectItemRow = std::shared_ptr<const SelectItemData>;
