#include "server/player/Decorations.h"
#include "tools/crawl/prepare/Land.h"
#include "tools/crawl/prepare/Menus.h"

#include <set>

namespace {

/// One more copy of each decoration at each of its levels, in storage.
void AddASpareOfEachKind(server::Player& player) {
    auto& decorations = player.State<server::Decorations>();
    std::set<std::pair<int, int>> kinds;
    for (const server::Decoration& held : decorations.owned) {
        kinds.emplace(held.masterId, held.level);
    }
    for (const auto& [masterId, level] : kinds) {
        decorations.Add(masterId, player.game.now).level = level;
    }
}

} // namespace

Preparation SpareDecorations() {
    return {.name = "spare decorations",
            .apply =
                [](server::Server& server, const std::string& uiid) {
                    server.EditAccount(uiid, [](server::Player& player) {
                        // Only a decoration on the land can be strengthened, and the crawl may have put all away.
                        if (!IsAnythingPlaced(player)) PlantASlowGrower(player);
                        AddASpareOfEachKind(player);
                    });
                },
            .shownIn = {MenuDialogId::DecoPartsStrength}};
}
