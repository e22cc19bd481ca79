#pragma once

#include "server/core/Game.h"

#include <string>
#include <vector>

/// Where the client's currencies, the festival's points, moves, items, decorations and their levels, outfit parts,
/// missions, position, the board items in force and the road block differ from what the server holds for the player,
/// each said in a line. The client must be on its board, waiting for a roll.
std::vector<std::string> DifferencesFromServer(server::Player& player);
