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
    /// The game day of the last daily bonus, and the bonus as it was paid: every sheet of that day's login names it
    /// again, since the client shows the bonus of the last sheet that it receives.
    int paidOn = -1;
    Json paid;

    STORED(FriendBonusTally, contactCount, goodCount, friendPoints, harvestCount, harvestCoins, harvestApples,
           friendRemoved, paidOn, paid)
};

/// What one pass of two pieces earns each player: more between friends.
constexpr int FriendContactPoints = 20;
constexpr int StrangerContactPoints = 5;

/// The record "FriendBonus" of "loginbonus/get". The simulated friends call on the player first; then it pays the
/// points, coins and apples into the present box, and empties the tally. It is paid once a game day: the other sheets
/// of that day name the same bonus, and what is done for the player later that day waits for the next one.
Json TakeFriendBonus(Player& player);

} // namespace server
