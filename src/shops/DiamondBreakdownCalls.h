#pragma once

#include "net/NetworkRequest.h"

/// How many of the player's diamonds were bought and how many were given. It changes nothing in the user's data.
struct NWDiamondBreakdown {
    static constexpr auto Path = "user/diamond/breakdown";
    using SendData = NoFields;

    struct Response {
        int FreeGem = 0;
        int PaymentGem = 0;
        FIELDS(FreeGem, PaymentGem)
    };
};

using NetworkRequestDiamondBreakdown = NetworkRequest<NWDiamondBreakdown>;
