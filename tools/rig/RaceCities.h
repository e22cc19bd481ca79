#pragma once

#include "server/Server.h"
#include "server/core/Game.h"

/// Sets the player's piece a step before the station of one of the cities of the race to several destinations that
/// runs now, as after a walk towards it; leaves it where it is while no race runs.
void StandBeforeARacedCity(server::Player& player);

/// The time from now until a few minutes into the next of the day's races, today's or tomorrow's first.
server::Time UntilTheNextRace(server::Server& server);
