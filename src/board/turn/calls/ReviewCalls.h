/*
 * Asks for the review campaigns and claims the reward of one; both calls answer with the same
 * list, so a caller can read either in the same way.
 */
#pragma once

#include "net/NetworkRequest.h"

struct ReviewInfo {
    int review_id = 0;
    bool flag = false; ///< Its reward is on offer.
    bool is_get = false;
    FIELDS(review_id, flag, is_get)
};

struct NWReviewCheck {
    static constexpr auto Path = "review/check";
    using SendData = NoFields;

    struct Response {
        // Shares its name with the struct `Result` below, but belongs to `Response`, so the two do
        // not clash.
        std::vector<ReviewInfo> Result;
        FIELDS(Result)
    };

    /// Both review calls answer the campaigns, which the caller reads as `review_info`.
    struct Result {
        std::vector<ReviewInfo> review_info;

        Result() = default;
        explicit Result(const Response& answer) : review_info(answer.Result) {}
    };
};

using NetworkRequestReviewCheck = NetworkRequest<NWReviewCheck>;

struct NWReviewReward {
    static constexpr auto Path = "review/reward";
    using Response = NWReviewCheck::Response;
    using Result = NWReviewCheck::Result;

    // Names the campaign by the `review_id` of its `ReviewInfo`.
    struct SendData {
        int review_id = 0;
        FIELDS(review_id)
    };
};

using NetworkRequestReviewReward = NetworkRequest<NWReviewReward>;
