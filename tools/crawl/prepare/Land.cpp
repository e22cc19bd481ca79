#include "tools/crawl/prepare/Land.h"

#include "server/Feature.h"
#include "server/core/BoardMap.h"
#include "server/player/Decorations.h"

#include <optional>
#include <set>

namespace {

/// A carp streamer, which ripens a crystal every five hours, three at most.
constexpr int SlowGrower = 57000002;

/// The cells that the placed decorations cover.
std::set<int> CoveredCells(server::Player& player) {
    std::set<int> covered;
    for (const server::Decoration& decoration : player.State<server::Decorations>().owned) {
        if (!decoration.IsPlaced()) continue;
        const auto cells =
            server::Footprint(player.game, decoration.masterId, decoration.x, decoration.y, decoration.isMirrored);
        covered.insert(cells.begin(), cells.end());
    }
    return covered;
}

/// Land of the first region where a decoration may stand and none stands yet, the player's own first.
std::optional<int> FreeLand(server::Player& player) {
    constexpr int FirstRegion = 1;
    const server::Board& board = player.State<server::Board>();
    const std::set<int> covered = CoveredCells(player);
    std::optional<int> free;
    for (const auto& [cell, land] : server::FieldCells(player.game)) {
        const bool isBlocked = land.eventParamId != 0 && !board.developedCells.contains(cell);
        if (land.region != FirstRegion || !server::CanCarryDecoration(land) || isBlocked || covered.contains(cell))
            continue;
        if (board.ownedCells.contains(cell)) return cell;
        if (!free) free = cell;
    }
    return free;
}

} // namespace

bool PlantASlowGrower(server::Player& player) {
    const std::optional<int> cell = FreeLand(player);
    if (!cell) return false;
    player.State<server::Board>().ownedCells.insert(*cell);
    server::Decoration& decoration = player.State<server::Decorations>().Add(SlowGrower, player.game.now);
    decoration.world = player.State<server::Profile>().world;
    decoration.region = server::FieldCells(player.game).at(*cell).region;
    // A map id is x * CellsPerColumn + y.
    constexpr int CellsPerColumn = server::MapId(1, 0);
    decoration.x = *cell / CellsPerColumn;
    decoration.y = *cell % CellsPerColumn;
    return true;
}

bool IsAnythingPlaced(server::Player& player) {
    const int world = player.State<server::Profile>().world;
    return std::ranges::any_of(player.State<server::Decorations>().owned,
                               [world](const server::Decoration& decoration) { return decoration.world == world; });
}
