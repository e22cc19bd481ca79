#pragma once

#include "server/core/Json.h"

#include <map>

namespace server {

/// A mission that a player holds, under the names that the calls use.
struct Mission {
    int mission_id = 0;
    int achieved = 0;
    int rewarded = 0;
    int current_value = 0;
    int base_value = 0;
    std::string reg_time{};
    int indicate_new = 1;
    int indicate_notice = 1;

    STORED(Mission, mission_id, achieved, rewarded, current_value, base_value, reg_time, indicate_new, indicate_notice)
};

/// A player's missions, by id. Those that were rewarded stay, because they unlock others.
struct Missions {
    static constexpr auto Key = "missions";

    std::map<int, Mission> held;

    STORED(Missions, held)
};

} // namespace server
