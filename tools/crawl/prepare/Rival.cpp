#include "server/Feature.h"
#include "server/core/BoardMap.h"
#include "tools/crawl/prepare/BoardPreparations.h"

namespace {

/// The rival comes only to players of this level and above.
constexpr int RivalsLevel = 5;
/// The rival's badge, which drives it off.
constexpr int Badge = 100023;

void BringTheRival(server::Player& player) {
    server::Profile& profile = player.State<server::Profile>();
    profile.level = std::max(profile.level, RivalsLevel);
    player.State<server::Inventory>().boardItems.erase(Badge);
    const int position = player.State<server::Board>().position;
    const int nextCell = server::RouteCellAt(player.game, position).neighbours.front();
    player.State<server::Rival>() = {.isOnBoard = true, .position = nextCell};
}

} // namespace

Preparation RivalCloseBy() {
    return {.name = "the rival close by",
            .apply = [](server::Server& server, const std::string& uiid) { server.EditAccount(uiid, BringTheRival); }};
}
