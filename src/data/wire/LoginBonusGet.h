#pragma once

#include "engine/core/Record.h"

#include <string>

/// The records that tell what a login bonus has granted. Their types differ from those of the check.
namespace LoginBonusGet {

/// The header and the appearance of the sheet.
struct LoginBonusInfo {
    int login_bonus_id = 0;
    int sort = 0;
    int titletext_id = 0;
    std::string title_logo;
    int chara_id = 0;
    int message_text_ids = 0;
    std::string end_message_text_id;
    int is_loop = 0;
    std::string exist_start_date;
    std::string exist_end_date;
    std::string install_check_date;
    int is_buck_ground = 0;
    int is_filtering_user = 0;
    int color_id = 0;
    int sheet_type = 0;
    FIELDS(login_bonus_id, sort, titletext_id, title_logo, chara_id, message_text_ids, end_message_text_id, is_loop,
           exist_start_date, exist_end_date, install_check_date, is_buck_ground, is_filtering_user, color_id,
           sheet_type)
};

/// The day that was granted.
struct LoginBonusContents {
    int master_id = 0;
    int login_bonus_id = 0;
    int login_day = 0;
    int category = 0;
    int item_id = 0;
    int count = 0;
    int text_id = 0;
    std::string message;
    FIELDS(master_id, login_bonus_id, login_day, category, item_id, count, text_id, message)
};

/// What other players did for this one since the last daily bonus.
struct FriendBonusInfo {
    int user_id = 0;
    int purrel_coins_num = 0;
    int apples_num = 0;
    int good_count = 0;
    int contact_count = 0;
    int friend_point = 0;
    int harvest_friend_count = 0;
    std::string update_date;
    std::string create_date;
    int delete_flag = 0;
    FIELDS(user_id, purrel_coins_num, apples_num, good_count, contact_count, friend_point, harvest_friend_count,
           update_date, create_date, delete_flag)
};

} // namespace LoginBonusGet
