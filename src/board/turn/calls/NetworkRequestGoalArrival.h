#pragma once

#include "net/NetworkRequest.h"

struct NWGoalArrival {
    static constexpr auto Path = "city/information";

    struct SendData {
        int city_id = 0;
        int goal = 0;
        FIELDS(city_id, goal)
    };

    struct RewardItem {
        int reward_item_id = 0;
        int reward_item_type = 0;
        int reward_item_num = 0;
        FIELDS(reward_item_id, reward_item_type, reward_item_num)
    };

    struct Reward {
        std::vector<RewardItem> early_bonus;
        std::vector<RewardItem> first_bonus;
        std::vector<RewardItem> normal_bonus;
        FIELDS(early_bonus, first_bonus, normal_bonus)
    };

    struct UnlockItem {
        int shop_item_id = 0;
        FIELDS(shop_item_id)
    };

    /// The answer as it travels.
    struct Response {
        int unlock_item_id() const { return UnlockLineup.shop_item_id; }

        Reward goal_reward;
        Reward next_goal_reward;
        int early_bonus_turn = 0;
        UnlockItem UnlockLineup;

        template <class Visitor>
        void VisitFields(Visitor&& visitor) {
            visitor("GoalReward", goal_reward);
            visitor("NextGoalReward", next_goal_reward);
            visitor("EarlyBonusTurn", early_bonus_turn);
            visitor("UnlockLineup", UnlockLineup);
        }
    };

    /// What the arrival pays, and what it would pay at the city's next rank.
    struct Result {
        Reward GoalReward;
        Reward NextGoalReward;  ///< At the city's next rank.
        int EarlyBonusTurn = 0; ///< The turns left in which an arrival counts as early.
        int UnlockItemId = 0;   ///< The shop item that the next rank unlocks, or 0.

        Result() = default;
        explicit Result(const Response& answer)
            : GoalReward(answer.goal_reward), NextGoalReward(answer.next_goal_reward),
              EarlyBonusTurn(answer.early_bonus_turn), UnlockItemId(answer.unlock_item_id()) {}

        bool RaisesRank() const { return !NextGoalReward.normal_bonus.empty(); }
    };
};

/// Reports the arrival at a destination, or only asks what it would pay. The sender applies the answer.
struct NetworkRequestGoalArrival : NetworkRequest<NWGoalArrival> {
    enum class State { Reading, Arrival };

    NetworkRequestGoalArrival(int placeId, State state) : NetworkRequest(placeId, static_cast<int>(state)) {}
};
