#pragma once

#include "data/wire/BatchInfo.h"
#include "data/wire/UserInfo.h"
#include "net/NetworkRequest.h"

struct NWGameDataLoad {
    static constexpr auto Path = "board/gamedata";
    static constexpr std::array Required = {"UserMapId", "User_info", "Batch", "Rosamel"};
    using SendData = NoFields;

    struct CityRankInfo {
        int city_id = 0;
        int rank = 0;
        FIELDS(city_id, rank)
    };

    struct RosamelInfo {
        int appearance_turn = 0; ///< Turns until it appears.
        int elapsed_turn = 0;
        int position_map_id = 0;
        int appearance = 0;
        int appearance_count = 0;
        FIELDS(appearance_turn, elapsed_turn, position_map_id, appearance, appearance_count)
    };

    /// The fields carry the game's names, and read the keys that travel.
    struct Response {
        int map_id = 0;     ///< The board position, x * 1000 + y.
        int dest_count = 0; ///< Turns to the destination, minus one.
        UserInfo user_info;
        std::vector<int> goal_city_list;
        std::vector<int> dev_map_list;
        BatchInfo batch_info;
        std::vector<CityRankInfo> city_rank_info;
        std::vector<int> white_mapid_list; ///< The cells whose event is used up.
        RosamelInfo rosamel_info;

        template <class Visitor>
        void VisitFields(Visitor&& visitor) {
            visitor("UserMapId", map_id);
            visitor("DestTurnCount", dest_count);
            visitor("User_info", user_info);
            visitor("GoalCityList", goal_city_list);
            visitor("DevelopmentMapList", dev_map_list);
            visitor("Batch", batch_info);
            visitor("CityRank", city_rank_info);
            visitor("WhiteMapIdList", white_mapid_list);
            visitor("Rosamel", rosamel_info);
        }
    };
};

/// Brings the state of the player's board when the board scene starts.
struct NetworkRequestGameDataLoad : NetworkRequest<NWGameDataLoad> {
    void Perther(const Response& answer) override;
};
