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
        std::vector<ReviewInfo> Result;
        FIELDS(Result)
    };
};

struct ReviewResult : NetworkRequestBase::Response {
    std::vector<ReviewInfo> review_info;
};

/// Both review calls answer the campaigns, which the caller reads as `review_info`.
template <class Transport>
struct ReviewRequest : NetworkRequestKeeping<Transport, ReviewResult> {
    using NetworkRequestKeeping<Transport, ReviewResult>::NetworkRequestKeeping;

    void Perther(const NWReviewCheck::Response& answer) override {
        ReviewResult campaigns;
        campaigns.review_info = answer.Result;
        this->Keep(std::move(campaigns));
    }
};

using NetworkRequestReviewCheck = ReviewRequest<NWReviewCheck>;

struct NWReviewReward {
    static constexpr auto Path = "review/reward";
    using Response = NWReviewCheck::Response;

    struct SendData {
        int review_id = 0;
        FIELDS(review_id)
    };
};

using NetworkRequestReviewReward = ReviewRequest<NWReviewReward>;
