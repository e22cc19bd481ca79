#pragma once

#include "server/Server.h"

// The land of the player's map as long play leaves it.

/// Puts a new slow decoration on free land of the first region, the player's own first: it ripens for the rest of
/// the crawl, and what it has ripened can be reaped. False when no land is free.
bool PlantASlowGrower(server::Player& player);
/// Whether a decoration stands on the map that the player plays on.
bool IsAnythingPlaced(server::Player& player);
