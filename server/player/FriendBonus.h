#pragma once

#include "server/core/Game.h"
#include "server/core/Json.h"

namespace server {

/// What other players have done for this one since the last daily friend bonus. The social features add to it; the
/// daily bonus pays it into the present box and starts it afresh.
struct FriendBonusTally {
    static constexpr auto Key = "friend_bonus";

    int contactCount = 0; ///< Players who passed this one's piece.
    int goodCount = 0;    ///< "Good"s received.
    int friendPoints = 0; ///< Earned by those contacts.
    int harvestCount = 0; ///< Friends who harvested on this one's map,
    int harvestCoins = 0; ///< and what their harvests left behind.
    int harvestApples = 0;
    bool friendRemoved = false; ///< A friend ended the friendship.

    STORED(FriendBonusTally, contactCount, goodCount, friendPoints, harvestCount, harvestCoins, harvestApples,
           friendRemoved)
};

/// What one pass of two pieces earns each player: more between friends.
constexpr int FriendContactPoints = 20;
constexpr int StrangerContactPoints = 5;

/// The record "FriendBonus" of "loginbonus/get". The simulated friends call on the player first; then it pays the
/// points, coins and apples into the present box, and empties the tally.
Json TakeFriendBonus(Player& player);

} // namespace server
