/*
 * Uses the server's own map and slot table to put a player beside a raced city and to work out the
 * wait for the next race.
 */
#include "tools/rig/RaceCities.h"

#include "server/Feature.h"
#include "server/core/BoardMap.h"
#include "server/player/Races.h"
#include "tools/rig/StandInTime.h"

#include <algorithm>

void StandBeforeARacedCity(server::Player& player) {
    const std::vector<int> cities = server::CitiesRacedNow(player);
    if (cities.empty()) return;
    for (const auto& [mapId, cell] : server::RouteCells(player.game)) {
        if (cell.type != server::CellType::Station || cell.parameter != cities.front()) continue;
        player.State<server::Board>().position = cell.neighbours.front();
        return;
    }
}

server::Time UntilTheNextRace(server::Server& server) {
    constexpr server::Time MinutesIn = 5 * server::Minute;
    const server::Time now = TimeOfDay(StandInNow(server));
    std::vector<server::Time> starts;
    server.Edit([&starts](server::Game& game) {
        for (const server::Json& slot : game.tables.Rows("multi_goal_slots")) {
            // A slot at hour 13 counts as 13:05; one without a start hour counts as 00:05.
            starts.push_back(slot.value("StartHour", 0) * server::Hour + MinutesIn);
        }
    });
    std::ranges::sort(starts);
    for (const server::Time start : starts) {
        if (start > now) return start - now;
    }
    // At 22:00 with a first start at 10:05 the wait is 12 hours 5 minutes.
    return starts.empty() ? server::Day : starts.front() + server::Day - now;
}
