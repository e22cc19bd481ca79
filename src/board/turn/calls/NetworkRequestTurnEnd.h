#pragma once

#include "data/wire/BatchInfo.h"
#include "data/wire/EffectRow.h"
#include "data/wire/UserInfo.h"
#include "net/NetworkRequest.h"

struct NWTurnEnd {
    static constexpr auto Path = "board/turnend";
    static constexpr std::array Required = {"User_info"};
    static constexpr std::array Kept = {"GoodCount", "NowMulti", "Effect_info", "Batch"};

    struct SendData {
        int dice_map_id = 0;  ///< Where the walk ended.
        int bonus_map_id = 0; ///< Where the piece stands.
        int goal_id = 0;      ///< The station cell of the destination that was drawn in this turn, or 0.
        FIELDS(dice_map_id, bonus_map_id, goal_id)
    };

    struct Response {
        int good_count = 0;
        int NowMulti = 0;
        std::vector<EffectRow> effect_info;
        UserInfo user_info;
        BatchInfo batch_info;

        template <class Visitor>
        void VisitFields(Visitor&& visitor) {
            visitor("GoodCount", good_count);
            visitor("NowMulti", NowMulti);
            visitor("Effect_info", effect_info);
            visitor("User_info", user_info);
            visitor("Batch", batch_info);
        }

        /// Any number but 0 says that an event runs.
        bool multi_distination_state() const { return NowMulti != 0; }
    };
};

/// Reports the turn, and takes back the server's word on the wallet, the moves and the effects in force.
struct NetworkRequestTurnEnd : NetworkRequest<NWTurnEnd> {
    NetworkRequestTurnEnd(int lastMapId, int moveMapId, int newGoalId)
        : NetworkRequest(moveMapId, lastMapId, newGoalId) {}

    void Perther(const Response& answer) override;
};
