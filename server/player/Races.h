#pragma once

#include "server/core/Game.h"

#include <vector>

namespace server {

/// The cities of the race to several destinations that is under way now, drawn for the day when they were not yet;
/// none when no race runs.
std::vector<int> CitiesRacedNow(Player& player);

} // namespace server
