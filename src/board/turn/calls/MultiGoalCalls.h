#pragma once

#include "data/wire/RewardInfo.h"
#include "data/wire/TodaySchedule.h"
#include "net/NetworkRequest.h"

// The calls of the multi-destination events, in which all players race to the same cities.

struct NWMultiGoalTodaySchedule {
    static constexpr auto Path = "multigoal/todayschedule";
    using SendData = NoFields;

    struct Response {
        std::vector<::TodaySchedule> TodaySchedule;
        FIELDS(TodaySchedule)
    };

    struct Result {
        std::vector<::TodaySchedule> today_schedule;

        Result() = default;
        explicit Result(const Response& answer) : today_schedule(answer.TodaySchedule) {}
    };
};

struct NetworkRequestMultiGoalTodaySchedule : NetworkRequest<NWMultiGoalTodaySchedule> {
    void Perther(const Response& answer) override;
};

struct NWMultiGoalNowInformation {
    static constexpr auto Path = "multigoal/nowinformation";
    using SendData = NoFields;

    struct Response {
        int IsGoal = 0;
        TodaySchedule NowInfo; ///< Without cities while no event runs.
        FIELDS(IsGoal, NowInfo)
    };

    struct Result {
        /// Not 0 once the player has reached a city of the event in force.
        int is_goal = 0;
        TodaySchedule now_info;

        Result() = default;
        explicit Result(const Response& answer) : is_goal(answer.IsGoal), now_info(answer.NowInfo) {}
    };
};

struct NetworkRequestMultiGoalNowInformation : NetworkRequest<NWMultiGoalNowInformation> {
    void Perther(const Response& answer) override;
};

struct NWMultiGoalArrival {
    static constexpr auto Path = "multigoal/goal";

    struct SendData {
        int map_id = 0;
        FIELDS(map_id)
    };

    struct Response {
        /// What was given, and then what went to the present box.
        std::vector<BonusList::Reward> rewardList() const;

        int Rank = 0;
        std::vector<RewardInfo> Reward;
        std::vector<RewardInfo> Present;
        int Bonus = 0; ///< The multiplier, which the amounts already include.
        FIELDS(Rank, Reward, Present, Bonus)
    };
};

using NetworkRequestMultiGoalArrival = NetworkRequest<NWMultiGoalArrival>;
