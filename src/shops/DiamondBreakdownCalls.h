#pragma once

#include "net/NetworkRequest.h"

#include <optional>

/// How many of the player's diamonds were bought and how many were given. It changes nothing in the user's data.
struct NWDiamondBreakdown {
    static constexpr auto Path = "user/diamond/breakdown";
    /// The two counts of the player's diamonds, read as absent where they cannot be read, a count below zero too.
    static constexpr std::array Kept = {"FreeGem", "PaymentGem"};
    using SendData = NoFields;

    struct Response {
        std::optional<int> free_gem;
        std::optional<int> payment_gem;

        template <class Visitor>
        void VisitFields(Visitor&& visitor) {
            visitor("FreeGem", free_gem);
            visitor("PaymentGem", payment_gem);
        }
    };
};

/// A breakdown that cannot say one of its counts is no breakdown of the player's diamonds: it is refused as an answer
/// that cannot be used, rather than shown with a count that the server did not give.
struct NetworkRequestDiamondBreakdown : NetworkRequest<NWDiamondBreakdown> {
    bool IsUsable(const Response& answer) const override { return answer.free_gem && answer.payment_gem; }
};
