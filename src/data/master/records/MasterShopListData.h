#pragma once

#include "data/defs/MenuDefs.h"
#include "engine/core/Record.h"

namespace MasterData {

/// A tab of the shop.
struct MasterShopListData {
    int Id = 0;
    MenuDefs::ShopType ShopType{};
    bool IsActive = false;
    FIELDS(Id, ShopType, IsActive)
};

} // namespace MasterData
