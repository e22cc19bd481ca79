#pragma once

#include "server/core/Game.h"

#include <set>

namespace server {

/// The ids of the simulated players, whose accounts are made when they are first asked for.
const std::vector<int>& SimulatedPlayers(Game& game);

/// The players with whom one is friends.
struct Friendships {
    static constexpr auto Key = "friendships";

    std::set<int> friends;

    STORED(Friendships, friends)
};

} // namespace server
