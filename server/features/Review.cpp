// The one reward for reviewing the game.
#include "server/Feature.h"

namespace server {
namespace {

// Tells the client whether the review reward is still to be had and pays it once, with one stored
// flag for each player deciding both.
constexpr int ReviewId = 1;
constexpr int RewardGems = 10;

struct Review {
    static constexpr auto Key = "review";

    bool isRewarded = false;

    STORED(Review, isRewarded)
};

Json CheckReview(Call& call) {
    const bool isRewarded = call.Caller().State<Review>().isRewarded;
    const Json campaign = {{"review_id", ReviewId}, {"flag", !isRewarded}, {"is_get", isRewarded}};
    return {{"Result", Json::array({campaign})}};
}

Json RewardReview(Call& call) {
    Review& review = call.Caller().State<Review>();
    Require(call.Int("review_id") == ReviewId && !review.isRewarded);
    // Set before the answer is built: CheckReview reads the same flag and so reports flag false
    // and is_get true.
    review.isRewarded = true;
    GrantUpToCap(call.Caller(), {RewardType::Diamond, 0, RewardGems});
    return CheckReview(call);
}

const Route routes[] = {{"review/check", CheckReview}, {"review/reward", RewardReview}};

} // namespace
} // namespace server
