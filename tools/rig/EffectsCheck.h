#pragma once

#include "server/core/Game.h"

#include <set>
#include <string>
#include <vector>

/// A board item in force, by its item and by who used it, the user as the server numbers them.
using InForce = std::pair<int, int>;

std::set<InForce> InForceHere();
std::set<InForce> InForceOnTheServer(server::Player& player);
/// Such as "item 1001 by the rival".
std::string NameOf(const InForce& effect);
/// The map ids of the road blocks.
std::set<int> RoadBlocksHere();
std::set<int> RoadBlocksOnTheServer(server::Player& player);

/// Where the board items in force on the device, each by its item and by who used it, and the road block differ from
/// those on the server, each said in a line. Their turns left are not compared: the device reads them capped at the
/// item's duration, while the server counts the turn in which the game imposed one. The client must be on its board,
/// waiting for a roll.
std::vector<std::string> EffectDifferences(server::Player& player);
