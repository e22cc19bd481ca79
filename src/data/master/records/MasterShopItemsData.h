#pragma once

#include "data/defs/MenuDefs.h"
#include "engine/core/Record.h"

#include <vector>

namespace MasterData {

/// The price of a decoration, crystal or board item, under the id of that item.
struct MasterShopItemsData {
    enum class CategoryType { Building, Crystal, BoardItem };

    /// Crystals that are needed beside the price.
    struct NeedElem {
        int Id = 0;
        int Value = 0;
        FIELDS(Id, Value)
    };

    int Id = 0;
    CategoryType Category{};
    MenuDefs::PaymentType PayType{};
    int PayValue = 0;
    int HaveExtraPrice = 0; ///< 1: there is a second price.
    MenuDefs::PaymentType PayTypeEx{};
    int PayValueEx = 0;
    std::vector<NeedElem> NeedElemList;
    FIELDS(Id, Category, PayType, PayValue, HaveExtraPrice, PayTypeEx, PayValueEx, NeedElemList)
};

} // namespace MasterData
