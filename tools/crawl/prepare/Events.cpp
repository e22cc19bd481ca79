#include "tools/crawl/prepare/Events.h"
#include "tools/rig/StandInTime.h"

#include <string>

namespace {

/// The first day of the month on which the moon-viewing festival runs.
constexpr int MonthsEndDay = 28;

/// The days until the month's end comes, none when it has come already.
server::Time UntilTheMonthsEnd(server::Server& server) {
    const int day = std::stoi(server::FormatTime(StandInNow(server), "%d"));
    return day < MonthsEndDay ? (MonthsEndDay - day) * server::Day : 0;
}

} // namespace

Preparation MonthsEnd() {
    // The days pass on both clocks at once; nothing else is set, and they are not taken back. The header's notice,
    // which opened the ranking festival's top, now opens the other festival's: the crawler heads for the top that the
    // notice opened before, and on the way finds the new one, which it explores.
    return {.name = "the month's end",
            .apply = [](server::Server&, const std::string&) {},
            .away = UntilTheMonthsEnd,
            .shownIn = {MenuDialogId::LimitedEventTopForRanking, MenuDialogId::LimitedEventTop}};
}
