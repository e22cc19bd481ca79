#pragma once

#include "server/core/Game.h"

#include <string>
#include <vector>

/// Where the client shows the player more than the server holds for him, each said in a line: coins, apples or
/// diamonds, the festival's points, presents waiting in the box, a board item or a crystal, decorations or a
/// decoration's level, and a mission offered for its reward that the server has rewarded already. The client must be on
/// its board, waiting for a roll.
std::vector<std::string> ShownAboveServer(server::Player& player);
