#include "data/defs/GameDefs.h"
#include "server/Feature.h"
#include "tools/crawl/prepare/BoardPreparations.h"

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

} // namespace

Preparation BagOfBoardItems() {
    return {.name = "a bag of board items",
            .apply = [](server::Server& server, const std::string& uiid) { server.EditAccount(uiid, FillTheBag); }};
}
