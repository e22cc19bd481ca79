/*
 * Turns progress into clears, rewards and reports to the server. A clear check refreshes measured
 * values, clears what has reached its target, marks risen values dirty and passes the dirty ones
 * to an update call. Collecting them resets the dirty flag before the answer is known, so a failed
 * call sets it again and a later check resends the value. Booking a reward raises the level and
 * runs the opening check, which ends in another clear check. Registrations and updates queue
 * separately, each behind its own flag.
 */
#include "missions/MissionManager.h"

#include "board/scene/map/FieldMapController.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserMissionData.h"
#include "data/user/UserProfileData.h"
#include "missions/MissionCalls.h"
#include "missions/MissionRules.h"

using MissionDefs::Category;

namespace {

constexpr float PauseAfterRegistration = 0.2f;

/// The levels of cities are read from the map, which not every scene has.
bool CanMeasureNow(const MasterData::MasterMissionData& mission) {
    return mission.TargetType != MissionDefs::ItemType::City || FieldMapController::isExist();
}

// The flag is reset before sending, so a rise during the call marks the mission dirty anew. A
// mission not yet registered keeps its flag and is picked up by a later check. With an old value
// of 3 and a current one of 5, 5 is sent and becomes the old value.
std::vector<MissionSendInfo> TakeUnreported(const UserMissionData::List& missions) {
    std::vector<MissionSendInfo> entries;
    for (const auto& mission : missions) {
        if (!mission->IsRegisted || !mission->IsDirty) continue;
        entries.push_back({mission->Id, mission->CurrentValue});
        mission->OldValue = mission->CurrentValue;
        mission->IsDirty = false;
    }
    return entries;
}

// Exp is compared with the total and never subtracted from it, so each row holds a cumulative
// threshold. With thresholds of 100 and 250 for levels 2 and 3, a level 1 player with 260 gains
// two levels here. A missing row ends the climb.
void RaiseLevel(UserProfileData& profile) {
    profile.m_UserLevelBeforeAdd = profile.m_UserLevel;
    while (profile.m_UserLevel < UserProfileData::MAX_LEVEL) {
        const auto* next = Master().GetMasterPlayerLevelData(profile.m_UserLevel + 1);
        if (!next || profile.m_NowExp < next->Exp) return;
        ++profile.m_UserLevel;
        profile.m_MaxMove = next->Stamina;
        profile.LevelUpMoveNum(next->Stamina);
    }
}

// A counter, not a flag, because several routines of one kind can be waiting at once. The guard
// takes its count back on every way out of the coroutine.
Guard CountIn(int& running) {
    ++running;
    return Finally([&running] { --running; });
}

} // namespace

void MissionManager::Update() {
    if (!m_IsMissionUpdateDelay) return;
    // The check comes on the first frame that finds the timer used up: 0.5 s at 0.2 s a frame
    // leaves 0.3, 0.1 and -0.1, and the fourth call checks.
    if (m_MissionUpdateDelayTimer > 0) {
        m_MissionUpdateDelayTimer -= Time::Delta();
        return;
    }
    m_IsMissionUpdateDelay = false;
    AchievementCheck();
}

void MissionManager::AchievementCheck() {
    const auto missions = MyMissions().GetCurrentDisplayList();
    for (const auto& mission : missions) {
        // Cleared missions are skipped here but still go through TakeUnreported, so a final value
        // whose call failed is sent again.
        if (mission->IsClear || mission->IsRewardReceived) continue;
        const auto* master = mission->MasterData();
        if (!master) Log(LogLevel::Warning, fmt::format("MasterData is not found!! ID: {}", mission->Id));
        if (!master || !MissionRules::CanClear(*master)) continue;

        if (MissionRules::IsMeasured(*master) && CanMeasureNow(*master))
            mission->CurrentValue = GetBaseValue(mission->Id);
        if (mission->CurrentValue >= master->TargetValue) {
            mission->CurrentValue = master->TargetValue;
            MyMissions().MissionClear(mission->Id, true);
        }
        // Only a rise is reported. A measured value that falls from 5 to 3 leaves the old value at
        // 5, and must pass 5 before it is marked again.
        if (mission->OldValue < mission->CurrentValue) mission->IsDirty = true;
    }
    if (auto entries = TakeUnreported(missions); !entries.empty()) StartRoutine(RequestMissionUpdateAPI(entries));
}

bool MissionManager::RewardReceive(int id) {
    const auto mission = MyMissions().MissionGet(id);
    if (!mission || !mission->MasterData() || !mission->IsClear || mission->IsRewardReceived) return false;

    // The reward must be marked before OpenCheck, which takes a hidden mission without a received
    // reward as a candidate and would open it again. The level is raised first as well, since it
    // decides the mission cap and which missions suit.
    MyMissions().MissionRewardReceive(id, true);
    MyMissions().MissionDisplay(id, false, 0);
    RaiseLevel(MyProfile());
    OpenCheck();
    MyData().SaveData();
    return true;
}

void MissionManager::UpdateMissionBadge() {
    const auto& menu = GameMenuController::Instance();
    if (!menu) return;
    const bool hasNews = MyMissions().NoticeCheck() || MyMissions().CanRewardCheck();
    menu->SetGlobalMenuNoticeMark(MenuDefs::GlobalMenuType::Mission, hasNews);
}

void MissionManager::ResetNoticeViaChangeMissionTab(Category category) {
    UserMissionData& missions = MyMissions();
    const Category companion = category == Category::Main ? Category::Character : category;
    if (!missions.NoticeCheck(category) && !missions.NoticeCheck(companion)) return;
    missions.NoticeReset(category);
    missions.NoticeReset(companion);
    StartRoutine(RequestMissionResetCategoryAPI(category));
}

Routine MissionManager::RequestMissionRegistAPI(int missionID, int baseValue) {
    const Guard running = CountIn(m_MissionRegistingCount);
    co_await While(m_HasRegistHandle);
    // Held to the end of the routine, so the next registration also waits for the pause, the check
    // and the callback. IsMissionRegisting is still true inside that callback.
    const Guard sending = Hold(m_HasRegistHandle);
    if (!co_await Call<NetworkRequestMissionRegist>(missionID, baseValue)) co_return;

    co_await Seconds(PauseAfterRegistration);
    AchievementCheck();
    UpdateMissionBadge();
    FinishMissionRegistCallback();
}

Routine MissionManager::RequestMissionUpdateAPI(std::vector<MissionSendInfo> sendInfo) {
    const Guard running = CountIn(m_MissionUpdatingCount);
    co_await While(m_HasUpdateHandle);
    const Guard sending = Hold(m_HasUpdateHandle);
    if (co_await Call<NetworkRequestMissionUpdate>(sendInfo)) {
        UpdateMissionBadge();
        co_return;
    }
    // Nothing is resent here; the flag leaves that to the next check, which sends the value
    // current by then. A mission removed during the call is passed over.
    for (const MissionSendInfo& unheard : sendInfo) {
        if (const auto mission = MyMissions().MissionGet(unheard.mission_id)) mission->IsDirty = true;
    }
}

Routine MissionManager::RequestMissionResetCategoryAPI(Category category) {
    co_await Call<NetworkRequestMissionCategoryReset>(std::to_string(static_cast<int>(category)));
}
