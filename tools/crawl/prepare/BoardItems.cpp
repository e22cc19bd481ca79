#include "data/defs/GameDefs.h"
#include "server/Feature.h"
#include "tools/crawl/prepare/BoardPreparations.h"
#include "tools/crawl/prepare/Land.h"

namespace {

constexpr int EachItem = 3;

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

} // namespace

Preparation BagOfBoardItems() {
    return {.name = "a bag of board items",
            .apply =
                [](server::Server& server, const std::string& uiid) {
                    server.EditAccount(uiid, [](server::Player& player) {
                        FillTheBag(player);
                        HarvestTheLand(player);
                        // As long play leaves a slow decoration on the land, so that the harvest items always have
                        // something to work on.
                        PlantASlowGrower(player);
                    });
                },
            // The item window's tabs showed nothing before, as the harvest tab, whose ripening and reaping confirm
            // what they would yield: each tab is tried again with the bag full.
            .shownIn = {MenuDialogId::ItemUse}};
}
