#include "server/player/Races.h"
#include "server/Feature.h"
#include "server/core/BoardMap.h"
#include "tools/crawl/prepare/BoardPreparations.h"

namespace {

/// The hour of one of the day's races.
constexpr int RaceHour = 13;

void StandBeforeARacedCity(server::Player& player) {
    const std::vector<int> cities = server::CitiesRacedNow(player);
    if (cities.empty()) return;
    for (const auto& [mapId, cell] : server::RouteCells(player.game)) {
        if (cell.type != server::CellType::Station || cell.parameter != cities.front()) continue;
        player.State<server::Board>().position = cell.neighbours.front();
        return;
    }
}

} // namespace

Preparation RaceUnderWay() {
    return {.name = "a race to several destinations under way",
            .apply = [](server::Server& server,
                        const std::string& uiid) { server.EditAccount(uiid, StandBeforeARacedCity); },
            .hour = RaceHour};
}
