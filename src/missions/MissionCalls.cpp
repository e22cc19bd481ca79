/*
 * Carries the server's answers about missions into the player's data on the device. The list,
 * registration and update answers go entry by entry through Take, which merges each with the
 * mission already held, so that progress made during the call survives. The reward answer adds
 * experience and items to the player and leaves a list of what was gained in the profile.
 */
#include "missions/MissionCalls.h"

#include "app/platform/Analytics.h"
#include "data/master/MasterDataManager.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserMissionData.h"
#include "data/user/UserProfileData.h"
#include "missions/MissionItemUtility.h"
#include "missions/UnreadRewards.h"

namespace {

/// The experience that the mission's own record gives, as the server gives it.
int RewardExpOf(int missionId) {
    // A missing record or a negative value gives 0, so this fallback cannot lower the experience.
    const auto* const mission = Master().GetMasterMissionData(missionId);
    return mission ? std::max(mission->RewardExp, 0) : 0;
}

void SendUsageEvent(std::string_view name, const char* idKey, int missionId) {
    const UserProfileData& profile = MyProfile();
    auto parameters = Analytics::WithHappyPoints({{idKey, missionId}, {"UserLevel", profile.m_UserLevel}});
    parameters.emplace_back("AppleMax", profile.m_MaxApple);
    parameters.emplace_back("AppleNum", profile.m_Apple);
    Analytics::CustomEvent(name, parameters);
}

/// Writes an entry by one of the table's two ways. What was counted while the call ran is kept for the next update.
void Take(const MissionEntry& entry, decltype(&UserMissionData::RestoreUserMissionsData) write) {
    UserMissionData& missions = MyMissions();
    const auto held = missions.MissionGet(entry.mission_id);
    // A copy, because the write below may change the held entry. Cleared and rewarded are joined
    // with "or": once set on the device, an answer that lags behind cannot unset them.
    const auto before = held ? *held : UserMissionData::UserMissionInfo();
    (missions.*write)(entry.mission_id, entry.achieved || before.IsClear, entry.rewarded || before.IsRewardReceived,
                      entry.current_value, entry.base_value, entry.reg_time, entry.indicate_new != 0,
                      entry.indicate_notice != 0);
    // With 7 counted here and 5 in the answer, the write stores 5 and the lines below put 7 back,
    // marking it dirty if OldValue is under 7. An answer of 7 or more stands as it is.
    if (before.CurrentValue <= entry.current_value) return;

    const auto mission = missions.MissionGet(entry.mission_id);
    mission->CurrentValue = before.CurrentValue;
    if (mission->OldValue < mission->CurrentValue) mission->IsDirty = true;
}

} // namespace

std::optional<MissionEntry> MissionEntry::Held(int id) {
    // Checked first, so that the missions are not asked for while there is no user data.
    if (!UserDataManager::isExist()) return std::nullopt;
    const auto held = MyMissions().MissionGet(id);
    if (!held) return std::nullopt;
    return MissionEntry{.mission_id = id,
                        .achieved = held->IsClear ? 1 : 0,
                        .rewarded = held->IsRewardReceived ? 1 : 0,
                        .current_value = held->CurrentValue,
                        .base_value = held->BaseValue,
                        .reg_time = held->RegestTime,
                        .indicate_new = held->IsNew ? 1 : 0,
                        .indicate_notice = held->IsNotice ? 1 : 0};
}

void NetworkRequestMissionListGet::Perther(const Response& answer) {
    // A mission left out is kept with its progress: it must not be drawn again nor deleted at the server.
    if (!HasLeftRowsOut()) MyMissions().ClearUserMissionsData();
    for (const MissionEntry& entry : answer.MissionList) {
        Take(entry, &UserMissionData::RestoreUserMissionsData);
        if (entry.indicate_new == 1) SendUsageEvent("MissionOpen", "MissionNo", entry.mission_id);
    }
    // Runs after the loop, when the whole list has been taken in.
    MyMissions().CheckAndRestoreEventCommonMissions();
}

void NetworkRequestMissionRegist::Perther(const Response& answer) {
    Take(answer.Mission, &UserMissionData::RestoreUserMissionsData);
}

void NetworkRequestMissionUpdate::Perther(const Response& answer) {
    for (const MissionEntry& entry : answer.MissionList) {
        Take(entry, &UserMissionData::UpdateUserMissionsData);
    }
}

void NetworkRequestMissionReward::Perther(const Response& answer) {
    UserProfileData& profile = MyProfile();
    // Must come before the addition, or the value before and the value after would be the same.
    profile.m_ExpBeforeRewardAPI = profile.m_NowExp;
    profile.m_NowExp += answer.UserProfile ? answer.UserProfile->exp_point : RewardExpOf(m_Param.mission_id);

    for (const RewardInfo& reward : answer.Reward) {
        MissionItemUtility::SetRewardFromAPI(reward);
    }
    if (HasLeftRowsOut("Reward")) ReadBackUnreadRewards();
    // Rewards come first and presents after them. Presents are only listed here; unlike the
    // rewards they are not added to the player's items.
    profile.m_TemporaryRewardsList = answer.Reward;
    std::ranges::copy(answer.Present, std::back_inserter(profile.m_TemporaryRewardsList));
    profile.m_TemporaryRewardsHavePresent = !answer.Present.empty();

    for (const auto& area : answer.AreaOpen) {
        // The region's value travels as the reward's count, which SetRewardFromAPI reads as the
        // area level.
        MissionItemUtility::SetRewardFromAPI({area.reward_type, area.reward_id, area.reward_value}, answer.NewGoalCity);
    }
    // Sent last, so the apple figures are read after the rewards have been added.
    SendUsageEvent("MissionClear", "MissonNo", m_Param.mission_id);
}
