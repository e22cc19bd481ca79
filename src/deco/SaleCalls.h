#pragma once

#include "data/defs/GameDefs.h"
#include "net/NetworkRequest.h"

struct NWSalePrice {
    static constexpr auto Path = "sale/price";
    static constexpr std::array Required = {"Price"};

    struct SendData {
        GameDefs::RewardItemType category{};
        int item_id = 0;
        FIELDS(category, item_id)
    };

    struct Response {
        int Price = 0; ///< Coins for one.
        FIELDS(Price)
    };
};

using NetworkRequestSalePrice = NetworkRequest<NWSalePrice>;
