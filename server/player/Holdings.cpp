/*
 * Gathers what a player has into one JSON snapshot, read from his stored states; the moves go
 * through MovesOf, so taking a snapshot also refills them.
 */
#include "server/player/Holdings.h"

#include "server/player/Decorations.h"
#include "server/player/Moves.h"
#include "server/player/PresentBox.h"

namespace server {
namespace {

// Each decoration becomes a bare array of id, master id and level, so readers depend on that
// order.
Json OwnedDecorations(Player& player) {
    Json owned = Json::array();
    for (const Decoration& decoration : player.State<Decorations>().owned) {
        owned.push_back({decoration.id, decoration.masterId, decoration.level});
    }
    return owned;
}

Json PresentIds(Player& player) {
    Json ids = Json::array();
    for (const Present& present : player.State<PresentBox>().presents) {
        ids.push_back(present.id);
    }
    return ids;
}

} // namespace

Json HoldingsOf(Player& player) {
    return {
        {"wallet", player.State<Wallet>()},        {"inventory", player.State<Inventory>()},
        {"decorations", OwnedDecorations(player)}, {"moves", MovesOf(player).count},
        {"presents", PresentIds(player)},
    };
}

} // namespace server
