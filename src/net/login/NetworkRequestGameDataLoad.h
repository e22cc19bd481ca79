#pragma once

#include "data/wire/BatchInfo.h"
#include "data/wire/UserInfo.h"
#include "net/NetworkRequest.h"

struct NWGameDataLoad {
    static constexpr auto Path = "board/gamedata";
    // The board cannot be drawn without the player's place on it; the rest of the answer can wait.
    static constexpr std::array Required = {"UserMapId"};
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
        int map_id = 0;                    ///< The board position, x * 1000 + y.
        int dest_count = 0;                ///< Turns to the destination, minus one.
        std::optional<UserInfo> user_info; ///< Absent where the answer cannot say: the player keeps what he holds.
        std::vector<int> goal_city_list;
        std::vector<int> dev_map_list;
        std::optional<BatchInfo> batch_info; ///< The same.
        std::vector<CityRankInfo> city_rank_info;
        std::vector<int> white_mapid_list;       ///< The cells whose event is used up.
        std::optional<RosamelInfo> rosamel_info; ///< Absent where the answer cannot say where the rival is.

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

/// The same call, for the rival alone, where the board's load could not read him: nothing else of the answer is taken.
struct NWRivalGet {
    static constexpr auto Path = NWGameDataLoad::Path;
    static constexpr std::array Required = {"Rosamel"};
    using SendData = NoFields;

    struct Response {
        NWGameDataLoad::RosamelInfo Rosamel;
        FIELDS(Rosamel)
    };
};

struct NetworkRequestRivalGet : NetworkRequest<NWRivalGet> {
    void Perther(const Response& answer) override;
};
