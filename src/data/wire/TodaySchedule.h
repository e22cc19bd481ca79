#pragma once

#include "engine/core/Record.h"

#include <string>
#include <vector>

/// The rewards of a range of arrival ranks at a multi-destination.
struct BonusList {
    struct Reward {
        int reward_item_type = 0;
        int reward_item_id = 0;
        int reward_item_num = 0;
        bool is_present = false;
        FIELDS(reward_item_type, reward_item_id, reward_item_num, is_present)
    };

    int start_rank = 0;
    int end_rank = 0;
    std::vector<Reward> reward;
    FIELDS(start_rank, end_rank, reward)
};

/// One city of a multi-destination event.
struct GoalCity {
    std::string city_id; ///< A decimal number.
    std::vector<BonusList> bonus_list;
    FIELDS(city_id, bonus_list)
};

/// One multi-destination event of the day.
struct TodaySchedule {
    int bonus = 0;          ///< Above 1 the rewards are raised.
    std::string start_time; ///< A time of day.
    std::string end_time;
    std::vector<GoalCity> goal_city;
    FIELDS(bonus, start_time, end_time, goal_city)
};
