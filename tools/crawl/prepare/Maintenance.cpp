/*
 * Applies a maintenance that ends one minute after the game clock's present time; the undo
 * switches it off at once, whether or not that minute has passed.
 */
#include "server/core/Game.h"
#include "tools/crawl/prepare/Menus.h"

namespace {

constexpr server::Time MaintenanceLength = server::Minute;

/// From now on, for a minute.
void StartAMaintenance(server::Server& server, const std::string& /*uiid*/) {
    server::Time now = 0;
    // The end is a point in time, so the clock is read first.
    server.Edit([&now](server::Game& game) { now = game.now; });
    server.SetMaintenanceUntil(now + MaintenanceLength);
}

void EndTheMaintenance(server::Server& server, const std::string& /*uiid*/) {
    server.SetMaintenance(false);
}

} // namespace

Preparation Maintenance() {
    return {.name = "a maintenance", .apply = StartAMaintenance, .undo = EndTheMaintenance};
}
