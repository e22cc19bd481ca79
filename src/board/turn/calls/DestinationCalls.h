#pragma once

#include "net/NetworkRequest.h"

// The calls that change the destinations, and the one that tells which regions can have any.

struct NWDistinationShuffle2 {
    static constexpr auto Path = "goalcity/shuffle/2";
    static constexpr std::array Required = {"NewGoalCityList"};

    struct SendData {
        int region = 0; ///< 0 for all.
        FIELDS(region)
    };

    struct Response {
        std::vector<int> NewGoalCityList;
        FIELDS(NewGoalCityList)
    };

    /// The destinations that a shuffle drew; none after a failure.
    struct Result {
        std::vector<int> new_distinations;

        Result() = default;
        explicit Result(const Response& answer) : new_distinations(answer.NewGoalCityList) {}
    };
};

/// It can cost diamonds, so it is never sent twice.
class NetworkRequestDistinationShuffle2 : public NetworkRequest<NWDistinationShuffle2> {
public:
    NetworkRequestDistinationShuffle2(int targetRegion, bool useDiamond);
    void Perther(const Response& answer) override;

private:
    bool m_UseDiamond;
};

struct NWDistinationShuffle {
    static constexpr auto Path = "goalcity/shuffle";
    using Response = NoFields;

    struct SendData {
        std::vector<int> new_goal_list;
        std::vector<int> remove_list;
        FIELDS(new_goal_list, remove_list)
    };
};

class NetworkRequestDistinationShuffle : public NetworkRequest<NWDistinationShuffle> {
public:
    NetworkRequestDistinationShuffle(std::vector<int> oldMapId, std::vector<int> newMapId, bool useDiamond);
    void Perther(const Response& answer) override;

private:
    bool m_UseDiamond;
};

struct NWDistinationAdd {
    static constexpr auto Path = "goalcity/set";
    using Response = NoFields;

    struct SendData {
        int map_id = 0;
        FIELDS(map_id)
    };
};

using NetworkRequestDistinationAdd = NetworkRequest<NWDistinationAdd>;

struct NWAreaOpenList {
    static constexpr auto Path = "areaopen/list";
    using SendData = NoFields;

    struct WorldLevel {
        int world_id = 0;
        int area_no = 0; ///< Regions 1 to area_no + 1 are open.
        FIELDS(world_id, area_no)
    };

    struct Response {
        std::vector<WorldLevel> AreaOpenList;
        FIELDS(AreaOpenList)
    };
};

struct NetworkRequestAreaOpenList : NetworkRequest<NWAreaOpenList> {
    void Perther(const Response& answer) override;
};
