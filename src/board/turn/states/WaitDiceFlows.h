#pragma once

#include "foundation/Engine.h"

// What can be played out while the turn waits for the roll.

/// The item flies to its slot, and the dice are armed for it.
Routine ExecuteOnUseItem();

/// Spends the turn's move on a flight to a city's station, and ends the turn.
Routine ExecuteOnUseWarpItem(int cityId);

/// Lifts the clouds from a region that a reward has opened, and presents its destinations.
Routine ExecuteAreaOpen(int areaLevel, std::vector<int> newDist);

/// Exchanges the destinations of the region in which the piece stands, for free or for diamonds.
Routine ExecuteDistinationShuffle();

/// Asks for a review in the store, and pays the reward that the server offers for it.
Routine AppReviewInvite();
