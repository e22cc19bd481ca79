#pragma once

#include "data/wire/RewardInfo.h"
#include "missions/MissionSendInfo.h"
#include "net/NetworkRequest.h"

#include <optional>

/// The server's record of one mission.
struct MissionEntry {
    static constexpr auto IdKey = "mission_id";
    /// A mission that the device does not hold is not taken from defaults, which would be counted on and sent back
    /// as its progress: it waits for a list that can be read.
    static constexpr bool WaitsForAReadableRow = true;
    int mission_id = 0;
    int achieved = 0;
    int rewarded = 0;
    int current_value = 0;
    int base_value = 0;
    std::string reg_time;
    int indicate_new = 0;
    int indicate_notice = 0;
    FIELDS(mission_id, achieved, rewarded, current_value, base_value, reg_time, indicate_new, indicate_notice)

    /// The mission ID as the device holds it, if it does.
    static std::optional<MissionEntry> Held(int id);
};

struct MissionListResponse {
    std::vector<MissionEntry> MissionList;
    FIELDS(MissionList)
};

struct NWMissionListGet {
    static constexpr auto Path = "mission/list";
    static constexpr std::array Kept = {"MissionList"};
    using SendData = NoFields;
    using Response = MissionListResponse;
};

struct NetworkRequestMissionListGet : NetworkRequest<NWMissionListGet> {
    void Perther(const Response& answer) override;
};

struct NWMissionRegist {
    static constexpr auto Path = "mission/register";

    struct SendData {
        int mission_id = 0;
        int base_value = 0;
        FIELDS(mission_id, base_value)
    };

    /// The mission as the server has registered it.
    using MissionInfo = MissionEntry;

    struct Response {
        MissionInfo Mission;
        FIELDS(Mission)
    };
};

struct NetworkRequestMissionRegist : NetworkRequest<NWMissionRegist> {
    using NetworkRequest::NetworkRequest;
    bool IsUsable(const Response& answer) const override { return answer.Mission.mission_id == m_Param.mission_id; }
    void Perther(const Response& answer) override;
};

struct NWMissionUpdate {
    static constexpr auto Path = "mission/update";
    using Response = MissionListResponse;

    struct SendData {
        std::vector<MissionSendInfo> mission_info;
        FIELDS(mission_info)
    };
};

struct NetworkRequestMissionUpdate : NetworkRequest<NWMissionUpdate> {
    using NetworkRequest::NetworkRequest;
    void Perther(const Response& answer) override;
};

struct NWMissionDelete {
    static constexpr auto Path = "mission/delete";
    using Response = NoFields;

    struct SendData {
        std::vector<int> mission_ids;
        FIELDS(mission_ids)
    };
};

using NetworkRequestMissionDelete = NetworkRequest<NWMissionDelete>;

struct NWMissionCategoryReset {
    static constexpr auto Path = "mission/categoryreset";
    using Response = NoFields;

    struct SendData {
        std::string category;
        FIELDS(category)
    };
};

using NetworkRequestMissionCategoryReset = NetworkRequest<NWMissionCategoryReset>;

/// The server has rewarded the mission whenever it answers with success: an answer without the experience gained has
/// given the mission's own.
struct NWMissionReward {
    static constexpr auto Path = "mission/reward";
    static constexpr std::array Kept = {"UserProfile"};

    struct SendData {
        int mission_id = 0;
        FIELDS(mission_id)
    };

    struct ProfileGain {
        int exp_point = 0;
        FIELDS(exp_point)
    };

    struct AreaOpenInfo {
        GameDefs::RewardItemType reward_type{};
        int reward_id = 0;
        int reward_value = 0;
        FIELDS(reward_type, reward_id, reward_value)
    };

    struct Response {
        std::optional<ProfileGain> UserProfile;
        std::vector<RewardInfo> Reward;
        std::vector<RewardInfo> Present;
        std::vector<AreaOpenInfo> AreaOpen;
        std::vector<int> NewGoalCity;
        FIELDS(UserProfile, Reward, Present, AreaOpen, NewGoalCity)
    };
};

struct NetworkRequestMissionReward : NetworkRequest<NWMissionReward> {
    using NetworkRequest::NetworkRequest;
    void Perther(const Response& answer) override;
};
