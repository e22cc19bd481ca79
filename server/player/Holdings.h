#pragma once

#include "server/core/Game.h"

#include <map>

namespace server {

/// A player's currencies. Features change them through Rewards.h, which knows the caps.
struct Wallet {
    static constexpr auto Key = "wallet";

    int coins = 0;
    int apples = 0;
    int gems = 0;
    /// How many of the gems were bought. They are spent last.
    int paidGems = 0;
    int gachaTickets = 0;
    int recoveryTickets = 0;
    int friendPoints = 0;

    STORED(Wallet, coins, apples, gems, paidGems, gachaTickets, recoveryTickets, friendPoints)
};

/// How many a player has of each master id. An id stays listed when its count falls to 0.
struct Inventory {
    static constexpr auto Key = "inventory";

    std::map<int, int> boardItems;
    std::map<int, int> crystals;
    std::map<int, int> eventPoints;
    std::map<int, int> outfitParts;
    /// The game's month, as yyyymm, whose event points are held: each month's festivals start afresh. 0 where it is
    /// not known, which is taken to be this month.
    int eventPointsMonth = 0;

    STORED(Inventory, boardItems, crystals, eventPoints, outfitParts, eventPointsMonth)
};

} // namespace server
