#include "data/defs/GameDefs.h"
#include "server/Feature.h"
#include "server/core/BoardMap.h"
#include "tools/crawl/prepare/BoardPreparations.h"

namespace {

constexpr int EachItem = 3;
/// A carp streamer, which ripens a crystal every five hours, three at most.
constexpr int SlowGrower = 57000002;

/// The rival's tricks and the lucky cards' effects are only ever imposed, never held.
bool IsHeldByPlayers(const server::Json& row) {
    const auto type = static_cast<GameDefs::BoardItemType>(row.value("ItemType", 0));
    return type != GameDefs::BoardItemType::Rosamel && type != GameDefs::BoardItemType::Lucky;
}

void FillTheBag(server::Player& player) {
    for (const server::Json& row : player.game.tables.Rows("master_boarditems")) {
        if (IsHeldByPlayers(row)) server::Grant(player, server::Reward::OfItem(row.value("Id", 0), EachItem));
    }
}

/// As a player leaves the land after a harvest: what stands there grows again, and a ripening has something to hurry.
/// The crawler harvests nothing itself, so what it finds on the land has long been ripe.
void HarvestTheLand(server::Player& player) {
    for (server::Decoration& decoration : player.State<server::Decorations>().owned) {
        if (!decoration.IsPlaced()) continue;
        const server::Yield ripe = server::RipeYield(player.game, decoration);
        if (ripe.amount > 0) server::GrantUpToCap(player, server::Reward::OfItem(ripe.item, ripe.amount));
        decoration.harvestedAt = player.game.now;
    }
}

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

/// As long play leaves a slow decoration on the land: it ripens for the rest of the crawl, and what it has ripened can
/// be reaped, so that the harvest items always have something to work on.
void PlantASlowGrower(server::Player& player) {
    const std::optional<int> cell = FreeLand(player);
    if (!cell) return;
    player.State<server::Board>().ownedCells.insert(*cell);
    server::Decoration& decoration = player.State<server::Decorations>().Add(SlowGrower, player.game.now);
    decoration.world = player.State<server::Profile>().world;
    decoration.region = server::FieldCells(player.game).at(*cell).region;
    // A map id is x * CellsPerColumn + y.
    constexpr int CellsPerColumn = server::MapId(1, 0);
    decoration.x = *cell / CellsPerColumn;
    decoration.y = *cell % CellsPerColumn;
}

} // namespace

Preparation BagOfBoardItems() {
    return {.name = "a bag of board items", .apply = [](server::Server& server, const std::string& uiid) {
                server.EditAccount(uiid, [](server::Player& player) {
                    FillTheBag(player);
                    HarvestTheLand(player);
                    PlantASlowGrower(player);
                });
            }};
}
