#pragma once

#include "server/core/Game.h"

#include <optional>

namespace server {

/// The kinds of cell that the server tells apart, by their numbers in the map.
enum class CellType { Station = 5, Red = 6, Blue = 7, Lucky = 8, ItemShop = 9, Present = 11 };

/// One cell of the routes.
struct RouteCell {
    int mapId = 0;
    CellType type{};
    int region = 0;
    /// A station's city, or a present's item and amount.
    int parameter = 0;
    int amount = 0;
    /// The cells that it is linked to.
    std::vector<int> neighbours;
};

/// The routes of the board, by map id. Every player has the same.
const std::map<int, RouteCell>& RouteCells(Game& game);

/// Refuses the call when there is no such cell.
const RouteCell& RouteCellAt(Game& game, int mapId);

} // namespace server
