#pragma once

#include "net/NetworkRequest.h"

// The calls that list the advert spots and claim what one gives.

/// What an advert gives. One whose kind, item or count cannot be read is left out: it would give an item 0.
struct AdBonusContents {
    static constexpr std::array OfferKeys = {"category", "item_id", "count"};
    int cm_id = 0;
    int category = 0;
    int item_id = 0;
    int count = 0;
    FIELDS(cm_id, category, item_id, count)
};

struct NWAdCheck {
    static constexpr auto Path = "cmbonus/check";
    static constexpr std::array Kept = {"isGet", "Contents"};
    using SendData = NoFields;

    struct Response {
        /// The ids of all spots; the bonuses list them again.
        std::vector<int> CMID;
        /// The ids of the spots that were claimed already.
        std::vector<int> isGet;
        std::vector<AdBonusContents> Contents;
        FIELDS(CMID, isGet, Contents)
    };
};

struct NetworkRequestAdCheck : NetworkRequest<NWAdCheck> {
    void Perther(const Response& answer) override;
};

struct NWAdGet {
    static constexpr auto Path = "cmbonus/get";

    struct SendData {
        int cm_id = 0;
        FIELDS(cm_id)
    };

    struct Response {
        std::vector<AdBonusContents> Contents;
        FIELDS(Contents)
    };

    /// What the claimed spot gave; empty after a failure.
    struct Result {
        std::vector<AdBonusContents> ad_bonus_contents;

        Result() = default;
        explicit Result(const Response& answer) : ad_bonus_contents(answer.Contents) {}
    };
};

struct NetworkRequestAdGet : NetworkRequest<NWAdGet> {
    using NetworkRequest::NetworkRequest;
    void Perther(const Response& answer) override;
};
