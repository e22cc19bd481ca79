#include "server/Feature.h"
#include "tools/crawl/prepare/BoardPreparations.h"

namespace {

constexpr int EachItem = 3;

/// The items that a player can hold: the rival's tricks and the lucky cards' effects are only ever imposed.
void FillTheBag(server::Player& player) {
    for (const server::Json& row : player.game.tables.Rows("master_boarditems")) {
        if (row.value("Saleable", false)) server::Grant(player, server::Reward::OfItem(row.value("Id", 0), EachItem));
    }
}

} // namespace

Preparation BagOfBoardItems() {
    return {.name = "a bag of board items",
            .apply = [](server::Server& server, const std::string& uiid) { server.EditAccount(uiid, FillTheBag); }};
}
