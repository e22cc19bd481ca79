/*
 * Reads the server's clock through Edit, and finds the time of day by formatting a time and
 * reading its parts back.
 */
#include "tools/rig/StandInTime.h"

#include "server/core/Game.h"

#include <string>

server::Time StandInNow(server::Server& server) {
    server::Time now = 0;
    server.Edit([&now](server::Game& game) { now = game.now; });
    return now;
}

server::Time TimeOfDay(server::Time time) {
    const auto part = [time](const char* pattern) { return std::stoi(server::FormatTime(time, pattern)); };
    // 13:05:30 is 13 hours, 5 minutes and 30 seconds past midnight.
    return part("%H") * server::Hour + part("%M") * server::Minute + part("%S");
}
