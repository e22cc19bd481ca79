#include "server/player/Races.h"
#include "server/Feature.h"
#include "server/core/BoardMap.h"
#include "tools/crawl/prepare/BoardPreparations.h"
#include "tools/crawl/prepare/StandInTime.h"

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

/// A few minutes into the race's hour, today or tomorrow.
server::Time UntilTheRace(server::Server& server) {
    constexpr server::Time MinutesIn = 5 * server::Minute;
    const server::Time wait = RaceHour * server::Hour + MinutesIn - TimeOfDay(StandInNow(server));
    return wait < 0 ? wait + server::Day : wait;
}

} // namespace

Preparation RaceUnderWay() {
    return {.name = "a race to several destinations under way",
            .apply = [](server::Server& server,
                        const std::string& uiid) { server.EditAccount(uiid, StandBeforeARacedCity); },
            .away = UntilTheRace};
}
