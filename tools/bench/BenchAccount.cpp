/*
 * Fills a player's state with a busy board for measuring. Decorations and friends are spread by
 * striding evenly through the cells that can take them, so the same tables give the same board.
 * The changes are made directly on the server's state of the player, apart from the friendships
 * and the granted items, which go through the server's own functions.
 */
#include "tools/bench/BenchAccount.h"

#include "data/master/ids/MasterBoarditemsDefine.h"
#include "server/Feature.h"
#include "server/core/BoardMap.h"
#include "server/player/Neighbours.h"

namespace {

constexpr int AllRegionsOpen = 7;

/// Land on which a decoration of one cell may stand, spread over the whole map.
std::vector<int> FreeLand(server::Game& game) {
    std::vector<int> cells;
    for (const auto& [mapId, land] : server::FieldCells(game)) {
        if (!server::CanCarryDecoration(land) || land.eventParamId != 0) continue;
        cells.push_back(mapId);
    }
    return cells;
}

std::vector<int> SmallDecorations(server::Game& game) {
    std::vector<int> ids;
    for (const server::Json& row : game.tables.Rows("master_decoparts")) {
        // A row without a size counts as 0 and is passed over.
        if (row.value("SizeX", 0) == 1 && row.value("SizeY", 0) == 1) ids.push_back(row.at("Id"));
    }
    return ids;
}

void PlaceDecorations(server::Player& player) {
    const std::vector<int> land = FreeLand(player.game);
    const std::vector<int> kinds = SmallDecorations(player.game);
    // With 3500 free cells the stride is 3 and the last one used is number 2997. With fewer than
    // 1000 the stride stays 1, and the loop ends when the land does.
    const size_t stride = std::max<size_t>(land.size() / BenchAccount::PlacedDecorations, 1);
    auto& decorations = player.State<server::Decorations>();
    auto& board = player.State<server::Board>();
    for (int placed = 0; placed < BenchAccount::PlacedDecorations && placed * stride < land.size(); ++placed) {
        const int cell = land[placed * stride];
        server::Decoration& decoration = decorations.Add(kinds[placed % kinds.size()], player.game.now);
        decoration.world = player.State<server::Profile>().world;
        // A cell's number holds both coordinates: 12034 is x 12 and y 34.
        decoration.x = cell / 1000;
        decoration.y = cell % 1000;
        // The land under the decoration has to belong to the player as well.
        board.ownedCells.insert(cell);
    }
}

// Friends stand on route cells spread over the map, and walk from the next look on.
void InviteFriends(server::Player& player) {
    // The assignment replaces earlier travellers with a fresh state for the current game day, and
    // the reference is to that state.
    auto& travellers = player.State<server::Travellers>() = {server::GameDay(player.game.now)};
    const auto& routes = server::RouteCells(player.game);
    // Rounding down keeps the walk inside the map: 250 route cells give a stride of 12, and twenty
    // strides end at 240.
    const size_t stride = routes.size() / BenchAccount::Friends;
    auto cell = routes.begin();
    for (const int id : server::SimulatedPlayers(player.game)) {
        // Checked before a friend is added, so the loop stops at twenty, or earlier if there are
        // fewer simulated players.
        if (travellers.byId.size() == BenchAccount::Friends) break;
        server::BefriendBoth(player, *player.game.FindPlayer(id));
        travellers.byId[id] = {.cell = cell->first, .isOnTheWay = false};
        std::advance(cell, stride);
    }
}

} // namespace

void BenchAccount::Furnish(server::Player& player) {
    player.State<server::Board>().areaLevel = AllRegionsOpen;
    PlaceDecorations(player);
    InviteFriends(player);
    player.State<server::Rival>().turnsUntilAppearance = 0;
    // Two moves a turn make 40, and the dice item below is granted once for each of the 20 turns.
    server::MovesOf(player).count = 2 * Turns;
    server::Grant(player, server::Reward::OfItem(MasterBoarditemsDefine::BOARDITEM_DICE_ADD_2, Turns));
}
