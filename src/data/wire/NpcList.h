#pragma once

#include "engine/core/Record.h"

#include <string>
#include <vector>

/// One other player to be shown on the board.
struct NpcList {
    std::string user_id;
    int map_id = 0;
    std::vector<int> cordeSet; ///< Outfit part ids in slot order.
    int is_friend = 0;
    int passed_count = 0; ///< Not sent in the list that follows each turn.
    int passed = 0;
    std::string create_date;
    FIELDS(user_id, map_id, cordeSet, is_friend, passed_count, passed, create_date)
};
