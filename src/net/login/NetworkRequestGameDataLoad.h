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

    struct Response {
        int UserMapId = 0;
        int DestTurnCount = 0;
        UserInfo User_info;
        std::vector<int> GoalCityList;
        std::vector<int> DevelopmentMapList;
        BatchInfo Batch;
        std::vector<CityRankInfo> CityRank;
        std::vector<int> WhiteMapIdList; ///< The cells whose event is used up.
        RosamelInfo Rosamel;
        FIELDS(UserMapId, DestTurnCount, User_info, GoalCityList, DevelopmentMapList, Batch, CityRank, WhiteMapIdList,
               Rosamel)
    };
};

/// Brings the state of the player's board when the board scene starts.
struct NetworkRequestGameDataLoad : NetworkRequest<NWGameDataLoad> {
    void Perther(const Response& answer) override;
};
