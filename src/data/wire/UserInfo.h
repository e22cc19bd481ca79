#pragma once

#include "engine/core/Record.h"

#include <cstdint>
#include <string>

/// The "User_info" of an answer: the player's own values. Each call sends only some of them, so a handler takes just
/// the ones that its call is known to carry.
struct UserInfo {
    std::string user_id;
    std::int64_t mode = 0;
    std::string password;
    std::string display_id;
    std::string user_name;
    int user_level = 0;
    int exp_point = 0;
    int happy_point = 0;
    int happy_point_max = 0;
    int purrel_coins_num = 0;
    int apples_num = 0;
    int purrel_gems_num = 0;
    int payment_gems_num = 0;
    int movable_count_remain = 0;
    int movable_count_max = 0;
    int dice_ticket_num = 0;
    std::string last_movable_count_update;
    std::string last_goal_shuffle_date;
    int current_coordi_no = 0; ///< The worn outfit set, counted from 1.
    int corde_set_id = 0;      ///< The same, under the name that the game-data load gives it.
    int current_world_no = 0;
    int friend_point = 0;
    int gacha_ticket = 0;
    int tutorial_num = 0;
    int tutorial_end = 0;
    std::string mutter; ///< The profile message.
    FIELDS(user_id, mode, password, display_id, user_name, user_level, exp_point, happy_point, happy_point_max,
           purrel_coins_num, apples_num, purrel_gems_num, payment_gems_num, movable_count_remain, movable_count_max,
           dice_ticket_num, last_movable_count_update, last_goal_shuffle_date, current_coordi_no, corde_set_id,
           current_world_no, friend_point, gacha_ticket, tutorial_num, tutorial_end, mutter)
};
