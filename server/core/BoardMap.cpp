/*
 * Turns the two map tables into lookups by map id, one for the routes and one for the land. Each
 * is built at its first use and then shared by every game for the life of the process, so the maps
 * must hold nothing that belongs to a player.
 */
#include "server/core/BoardMap.h"

#include "server/core/Refusal.h"
#include "server/player/Board.h"

namespace server {
namespace {

int MapIdOf(const Json& row) {
    return MapId(row.at("pos").at("x"), row.at("pos").at("y"));
}

std::map<int, RouteCell> ReadCells(const Json& rows) {
    std::map<int, RouteCell> cells;
    for (const Json& row : rows) {
        RouteCell cell{MapIdOf(row), CellType(row.value("type", 0)), row.value("Region", 0),
                       row.value("eventParamId", 0), row.value("eventParamValue", 0)};
        for (const Json& link : row.at("Links")) {
            // A link gives a row's position in the table, not a map id: Index 3 means the id of
            // rows[3]. A negative or absent one is no link.
            const int index = link.value("Index", -1);
            if (index >= 0) cell.neighbours.push_back(MapIdOf(rows.at(index)));
        }
        cells.emplace(cell.mapId, std::move(cell));
    }
    return cells;
}

std::map<int, FieldCell> ReadLand(const Json& rows) {
    std::map<int, FieldCell> cells;
    for (const Json& row : rows) {
        cells.emplace(MapIdOf(row), FieldCell{row.value("type", 0), row.value("Region", 0), row.value("FieldRank", 0),
                                              row.value("eventParamId", 0)});
    }
    return cells;
}

} // namespace

// A process serves one content folder, so the map is read once, and its tables are not kept beside the records.
bool CanCarryDecoration(const FieldCell& land) {
    constexpr int AdvertCell = 12;
    constexpr int RecyclingCell = 13;
    // Judges by type alone; whether blocked land has been developed is not looked at.
    return land.type != AdvertCell && land.type != RecyclingCell;
}

const std::map<int, RouteCell>& RouteCells(Game& game) {
    // Only the first caller's game is read; later ones are ignored.
    static const auto cells = ReadCells(game.tables.Take("map_sample_routes"));
    return cells;
}

const std::map<int, FieldCell>& FieldCells(Game& game) {
    static const auto cells = ReadLand(game.tables.Take("map_sample_fields"));
    return cells;
}

const RouteCell& RouteCellAt(Game& game, int mapId) {
    // Checked first, so an unknown id refuses the call instead of throwing an error that the Api
    // would report as the server's own.
    Require(RouteCells(game).contains(mapId));
    return RouteCells(game).at(mapId);
}

} // namespace server
