#pragma once

#include "server/core/Game.h"

#include <set>

namespace server {

/// The ids of the simulated players, whose accounts are made when they are first asked for.
const std::vector<int>& SimulatedPlayers(Game& game);
bool IsSimulated(Game& game, int id);

/// A simulated player's points of a festival, which he gathers evenly over its open period, from none at its start:
/// SHARE is how much of the period has passed, from 0 to 1.
int SimulatedEventPoints(Player& neighbour, double share);

/// What stands between a player and a friend in the matter of wishes, as the player sees it.
enum class WishState {
    CanAsk = 1,
    Asked = 2,
    DiceArrived = 3,
    FriendAsks = 4,
};

struct Wish {
    WishState state = WishState::CanAsk;
    Time since = 0;

    STORED(Wish, state, since)
};

/// The players with whom one is friends, the requests between them and their wishes.
struct Friendships {
    static constexpr auto Key = "friendships";
    static constexpr size_t MaxFriends = 50;
    static constexpr int WishesPerDay = 5;

    std::set<int> friends;
    std::map<int, Time> received; ///< Requests from others, by when they came.
    std::map<int, Time> sent;     ///< The player's own requests that are still open.
    std::map<int, Wish> wishes;   ///< By friend; a friend without an entry can be asked.
    std::set<int> seen;           ///< The players whom the list has shown before, and so are not new.
    int wishDay = 0;
    int wishesSent = 0;
    std::map<int, int> goodDays; ///< The day on which the player last praised each map.
    int neighbourDay = 0;        ///< The day on which the simulated friends last made their wishes.

    STORED(Friendships, friends, received, sent, wishes, seen, wishDay, wishesSent, goodDays, neighbourDay)
};

/// How the player stands to another: 0 strangers, 1 friends, 2 asked by the other, 3 asking the other.
int RelationOf(Player& player, int otherId);

// Each side of a relation sees it from its own end, so every change is made on both.
void BefriendBoth(Player& one, Player& other);
void ForgetBoth(Player& one, Player& other);

/// Another player on one's board.
struct Traveller {
    int cell = 0;
    int passes = 0;
    /// False for one that has just been set down by hand: it is seen where it stands, and walks from the next look on.
    bool isOnTheWay = true;

    STORED(Traveller, cell, passes, isOnTheWay)
};

/// The other players on one's board. A new company sets out each day.
struct Travellers {
    static constexpr auto Key = "travellers";

    int day = 0;
    std::map<int, Traveller> byId;

    STORED(Travellers, day, byId)
};

/// What the simulated players do by the time the player looks: they accept requests and answer wishes that have
/// waited long enough, and their friends make a wish now and then.
void LetNeighboursAct(Player& player);

/// What the simulated friends have done for the player since the last daily friend bonus, added to his tally: some
/// passed his piece, some praised his map and some harvested on it.
void LetNeighboursCallOn(Player& player);

/// A new player's first contacts.
void GreetNewcomer(Player& player);

} // namespace server
