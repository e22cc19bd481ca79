#pragma once

#include "server/core/Game.h"

#include <optional>

namespace server {

/// The kinds of things that a player can hold, by their numbers in the calls and the tables.
enum class RewardType {
    None = 0,
    Coin = 1,
    Apple = 2,
    Diamond = 3,
    Dice = 4,
    /// Event points count as crystals, and are told from them by their id.
    Crystal = 5,
    BoardItem = 6,
    Decoration = 7,
    OutfitPart = 8,
    GachaTicket = 12,
    RecoveryTicket = 13,
    FriendPoint = 14,
};

/// So many of one thing: a gift, a yield or a price. Currencies need no id.
struct Reward {
    RewardType type = RewardType::None;
    int id = 0;
    int count = 0;

    /// Takes the type from the range that the master id lies in.
    static Reward OfItem(int id, int count);

    STORED(Reward, type, id, count)
};

int Held(Player& player, RewardType type, int id = 0);
/// Whether an item id is the points of a limited event, whose id it is.
bool IsEventPoint(int itemId);
/// The most that the player may hold. It is 0 for a kind that cannot be held.
int Cap(Player& player, RewardType type, int id = 0);
bool Fits(Player& player, const Reward& reward);

/// What became of a reward: given whole, or sent to the present box, where what waits may stand in its place.
struct Delivery {
    bool isGranted = false;
    /// What the box got, where the reward was not given: none where the box got nothing.
    std::optional<Reward> present;
};

/// Gives all of REWARD or, when it does not fit, sends all of it to the present box. The client adds a reward to its
/// own copy by the same all-or-nothing rule.
Delivery GrantOrSend(Player& player, const Reward& reward);
/// The same, answering only whether it was given.
bool Grant(Player& player, const Reward& reward);
/// A reward as an answer lists it.
Json RewardRow(const Reward& reward);
/// Grants or sends REWARD, and lists in ANSWER what the player got: the reward under "Reward" where it was given, or
/// else what waits in the box for it under "Present".
void GrantAndList(Player& player, const Reward& reward, Json& answer);
/// Gives as much as fits and drops the rest. Answers how many were given.
int GrantUpToCap(Player& player, const Reward& reward);
/// Takes PRICE, or refuses the call when the player holds less. Decorations are removed by their own id instead.
void Spend(Player& player, const Reward& price);

} // namespace server
