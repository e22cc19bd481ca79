#pragma once

#include "engine/core/Record.h"

#include <string>
#include <vector>

/// The records that tell which login bonus is due.
namespace LoginBonusCheck {

/// The header of the sheet that is due.
struct LoginBonusInfo {
    int login_bonus_id = -1; ///< Below 0 no sheet is due; 0 is the daily friend bonus.
    int sort = 0;
    int titletext_id = 0;
    std::string title_logo;
    int chara_id = 0;
    std::vector<int> message_text_ids;
    std::string end_message_text_id;
    int is_loop = 0;
    std::string limit_text;
    std::string exist_start_date;
    std::string exist_end_date;
    std::string install_check_date;
    int is_buck_ground = 0;
    int is_filtering_user = 0;
    FIELDS(login_bonus_id, sort, titletext_id, title_logo, chara_id, message_text_ids, end_message_text_id, is_loop,
           limit_text, exist_start_date, exist_end_date, install_check_date, is_buck_ground, is_filtering_user)
};

/// One day of the sheet.
struct LoginBonusContents {
    int master_id = 0;
    int login_bonus_id = 0;
    int login_day = 0;
    int category = 0;
    int item_id = 0;
    int count = 0;
    std::string text_id;
    std::string message;
    FIELDS(master_id, login_bonus_id, login_day, category, item_id, count, text_id, message)
};

/// A banner that advertises a sheet.
struct LoginBonusPickups {
    int login_bonus_id = 0;
    std::string image_path;
    FIELDS(login_bonus_id, image_path)
};

} // namespace LoginBonusCheck
