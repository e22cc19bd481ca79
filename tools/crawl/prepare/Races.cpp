#include "tools/crawl/prepare/BoardPreparations.h"
#include "tools/rig/RaceCities.h"
#include "tools/rig/StandInTime.h"

namespace {

/// The hour of one of the day's races.
constexpr int RaceHour = 13;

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
