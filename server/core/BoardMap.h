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

/// One cell of the land, on which decorations stand.
struct FieldCell {
    int type = 0;
    int region = 0;
    /// What a cell of this rank costs to own.
    int fieldRank = 0;
    /// Blocked land names its step of development; other land has none.
    int eventParamId = 0;
};

/// Whether a decoration may stand on the land, when it is developed: advertisements and recycling take theirs.
bool CanCarryDecoration(const FieldCell& land);

/// The routes of the board, by map id. Every player has the same.
const std::map<int, RouteCell>& RouteCells(Game& game);
/// The land of the board, by map id. Every player has the same.
const std::map<int, FieldCell>& FieldCells(Game& game);

/// Refuses the call when there is no such cell.
const RouteCell& RouteCellAt(Game& game, int mapId);

} // namespace server
