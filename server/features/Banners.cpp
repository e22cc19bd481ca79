// The banners that the game shows at its various places.

#include "server/Feature.h"
#include "server/player/EventPoints.h"

namespace server {
namespace {

/// A banner of a limited event shows only while a period of that event runs; it may also say that the event is open,
/// or that it has closed, or name the one period of the calendar in which it speaks, and then shows only while that
/// is so.
bool FitsTheEvent(Game& game, const Json& row) {
    if (row.contains("event_id") && row.at("event_id") != RunningEventId(game)) return false;
    if (row.contains("period_id") && row.at("period_id") != RunningPeriodId(game)) return false;
    if (!row.contains("while_event_open")) return true;
    return row.at("while_event_open").get<bool>() == (OpenEventId(game) != 0);
}

Json GetBanners(Call& call) {
    const int place = call.Int("place_id");
    Json banners = Json::array();
    for (Json row : call.game.tables.Rows("banners")) {
        if (row.value("place_id", 0) != place || !FitsTheEvent(call.game, row)) continue;
        row.erase("place_id");
        row.erase("while_event_open");
        row.erase("event_id");
        row.erase("period_id");
        banners.push_back(std::move(row));
    }
    return {{"Banner", banners}};
}

const Route routes[] = {{"banner/get", GetBanners}};

} // namespace
} // namespace server
