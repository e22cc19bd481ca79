#pragma once

#include "server/core/Game.h"

#include <set>

namespace server {

/// A cell's id in the calls.
constexpr int MapId(int x, int y) {
    return x * 1000 + y;
}

/// Where a player stands in the board game. The defaults are what the client assumes for a new player.
struct Board {
    static constexpr auto Key = "board";

    int position = MapId(107, 128);
    std::vector<int> destinations = {1100001, 1100003, 1100005};
    /// The turns played since the last destination was reached.
    int turnsToDestination = 0;
    Time shuffledAt = 0;
    /// Regions 1 to areaLevel + 1 are open.
    int areaLevel = 0;
    std::map<int, int> cityRanks;
    /// The cells whose event is used up.
    std::set<int> spentCells;
    std::set<int> developedCells;
    std::set<int> ownedCells;

    int RankOf(int city) const { return cityRanks.contains(city) ? cityRanks.at(city) : 1; }

    /// The tickets to a region take the player anywhere only once every region is open.
    static constexpr int RegionCount = 8;
    bool AreAllRegionsOpen() const { return areaLevel + 1 >= RegionCount; }

    STORED(Board, position, destinations, turnsToDestination, shuffledAt, areaLevel, cityRanks, spentCells,
           developedCells, ownedCells)
};

/// The rival on a player's board.
struct Rival {
    static constexpr auto Key = "rival";
    static constexpr int TurnsAway = 10;

    bool isOnBoard = false;
    int position = 0;
    int turnsUntilAppearance = TurnsAway;
    int turnsOnBoard = 0;
    int appearances = 0;

    STORED(Rival, isOnBoard, position, turnsUntilAppearance, turnsOnBoard, appearances)
};

} // namespace server
