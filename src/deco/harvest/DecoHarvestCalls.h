#pragma once

#include "net/NetworkRequest.h"

#include <map>

// The calls that report harvests: from the own map, and from a visited friend's.

/// The server has credited the harvest whenever it answers with success: an answer without the player's record has
/// given the coins, apples and diamonds that were harvested all the same.
struct NWDecoHarvest {
    static constexpr auto Path = "deco/harvest";
    struct SendData {
        std::vector<int> id_list;
        int is_auto = 0; ///< 1 for the reap-all item.
        FIELDS(id_list, is_auto)
    };
    struct UserInfo {
        std::string user_id;
        std::string user_name;
        int user_level = 0;
        int exp_point = 0;
        int happy_point = 0;
        int happy_point_max = 0;
        int purrel_coins_num = 0;
        int apples_num = 0;
        int purrel_gems_num = 0;
        int movable_count_remain = 0;
        int movable_count_max = 0;
        std::string last_movable_count_update;
        int current_coordi_no = 0;
        int current_world_no = 0;
        FIELDS(user_id, user_name, user_level, exp_point, happy_point, happy_point_max, purrel_coins_num, apples_num,
               purrel_gems_num, movable_count_remain, movable_count_max, last_movable_count_update, current_coordi_no,
               current_world_no)
    };
    struct Response {
        UserInfo User_info;
        std::string harvest_date; ///< The server's time of the harvest, when it restarted the decorations' clocks.
        FIELDS(User_info, harvest_date)
    };
};

/// Takes the player's level, points and currencies from the answer. HARVESTED, the amounts by harvest item that the
/// device counted at the taps, is what an answer without the player's record has given: the server gives no less.
struct NetworkRequestDecoHarvest : NetworkRequest<NWDecoHarvest> {
    NetworkRequestDecoHarvest(std::vector<int> uniqueIds, bool isAuto, const std::map<int, int>& harvested = {});
    void Perther(const Response& answer) override;
};

struct NWFriendDecoHarvest {
    static constexpr auto Path = "friend/harvest";
    static constexpr std::array Required = {"User_info"};
    struct SendData {
        std::string friend_user_id;
        std::vector<int> id_list;
        FIELDS(friend_user_id, id_list)
    };
    struct UserInfo {
        std::string user_id; ///< The visited player's.
        std::string user_name;
        int user_level = 0;
        int exp_point = 0;
        int purrel_coins_num = 0;
        int apples_num = 0;
        int purrel_gems_num = 0;
        int movable_count_remain = 0;
        int movable_count_max = 0;
        int current_coordi_no = 0;
        int current_world_no = 0;
        FIELDS(user_id, user_name, user_level, exp_point, purrel_coins_num, apples_num, purrel_gems_num,
               movable_count_remain, movable_count_max, current_coordi_no, current_world_no)
    };
    struct Response {
        UserInfo User_info;
        std::vector<int> HarvestDecoIdList;
        FIELDS(User_info, HarvestDecoIdList)
    };
};

/// Notes on the visited player which of its decorations this player has harvested. It credits nothing.
struct NetworkRequestFriendDecoHarvest : NetworkRequest<NWFriendDecoHarvest> {
    using NetworkRequest::NetworkRequest;
    void Perther(const Response& answer) override;
};
