#pragma once

#include "server/core/Game.h"

#include <string>
#include <vector>

/// Where the board items in force on the device, each by its item and by who used it, and the road block differ from
/// those on the server, each said in a line. Their turns left are not compared: the device reads them capped at the
/// item's duration, while the server counts the turn in which the game imposed one. The client must be on its board,
/// waiting for a roll.
std::vector<std::string> EffectDifferences(server::Player& player);
