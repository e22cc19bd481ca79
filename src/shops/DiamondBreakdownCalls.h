#pragma once

#include "net/NetworkRequest.h"

/// How many of the player's diamonds were bought and how many were given. It changes nothing in the user's data.
struct NWDiamondBreakdown {
    static constexpr auto Path = "user/diamond/breakdown";
    using SendData = NoFields;

    struct Response {
        int free_gem = 0;
        int payment_gem = 0;

        template <class Visitor>
        void VisitFields(Visitor&& visitor) {
            visitor("FreeGem", free_gem);
            visitor("PaymentGem", payment_gem);
        }
    };
};

using NetworkRequestDiamondBreakdown = NetworkRequest<NWDiamondBreakdown>;
