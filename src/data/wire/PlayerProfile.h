#pragma once

#include "engine/core/Record.h"

#include <string>
#include <vector>

/// What the server tells about another player.
struct PlayerSummary {
    std::string user_id;
    std::string user_name;
    int user_level = 0;
    int happy_point = 0;
    int happy_point_max = 0;
    int purrel_coins_num = 0;
    int friend_point = 0;
    int corde_set_id = 0;
    int current_world_no = 0;
    std::string mutter; ///< The profile message.
    std::string update_date;
    std::string display_id;
    FIELDS(user_id, user_name, user_level, happy_point, happy_point_max, purrel_coins_num, friend_point, corde_set_id,
           current_world_no, mutter, update_date, display_id)
};

/// One outfit set of another player.
struct CordeListInfo {
    std::string SetId;         ///< A decimal number.
    std::vector<int> CordeSet; ///< Part ids in slot order.
    FIELDS(SetId, CordeSet)
};

/// The outfit sets of another player.
struct CordeInfo {
    std::string UserId;
    std::vector<CordeListInfo> CordeList;
    FIELDS(UserId, CordeList)
};

/// The result of a profile call. The wire counts outfit sets from 1; here they are already counted from 0.
struct PlayerProfile {
    PlayerSummary user_info;
    std::string fame;
    int good_count = 0;
    bool good_Enable = false;
    int FriendStatus = 0;
    int InterractionCount = 0;
    CordeInfo corde_info;
};
