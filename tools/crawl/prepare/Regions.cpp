/*
 * Raises the area level and tops up crystals, so that one edit of the account opens the regions
 * and leaves stock in hand.
 */
#include "server/Feature.h"
#include "tools/crawl/prepare/BoardPreparations.h"

namespace {

/// Regions 1 to this plus one are open: all eight.
constexpr int AllRegionsOpen = 7;
constexpr int EachCrystal = 20;

void OpenEveryRegion(server::Player& player) {
    player.State<server::Board>().areaLevel = AllRegionsOpen;
    server::Inventory& inventory = player.State<server::Inventory>();
    for (const server::Json& row : player.game.tables.Rows("master_crystal")) {
        int& held = inventory.crystals[row.value("Id", 0)];
        // Stock is raised, never lowered: 3 becomes 20, while 35 stays 35.
        held = std::max(held, EachCrystal);
    }
}

} // namespace

Preparation EveryRegionOpen() {
    return {.name = "every region open", .apply = [](server::Server& server, const std::string& uiid) {
                server.EditAccount(uiid, OpenEveryRegion);
            }};
}
