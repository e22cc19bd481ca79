// Deleting the missions whose time is over, here and on the server.
#include "data/user/UserMissionData.h"

#include "data/master/records/MasterMissionData.h"
#include "data/user/MissionUnlock.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"
#include "engine/core/Log.h"
#include "missions/MissionCalls.h"
#include "missions/MissionManager.h"

using MasterData::MasterMissionData;

namespace {

/// The mission record's maintenance lines go to the log in every build, a player's build too.
void LogMaintenance(std::string_view line) {
    engine::Log(engine::LogLevel::Info, line);
}

/// Removes the missions whose rows pass the test, naming each in the log as a mission of `kind`, and gives their ids.
std::vector<int> RemoveWhere(UserMissionData& missions, std::string_view kind, const auto& passes) {
    std::vector<int> ids;
    for (const auto& mission : missions.GetAllList()) {
        const MasterMissionData* master = mission->MasterData();
        if (!master || !std::invoke(passes, *master)) continue;
        ids.push_back(mission->Id);
        LogMaintenance(fmt::format("{} Mission ID: {} is Cleared", kind, mission->Id));
    }
    missions.RemoveCommonMissionData(ids);
    return ids;
}

/// Deletes the missions on the server, and says in the log how that went.
RoutineOf<bool> DeleteOnServer(std::vector<int> ids) {
    const auto answer = co_await Call<NetworkRequestMissionDelete>(std::move(ids));
    LogMaintenance("MissionDelete Result:" + NetWorkError::NameOf(answer.result_code));
    LogMaintenance(answer ? "MissionDelete SUCCESS" : "MissionDelete ERROR");
    co_return static_cast<bool>(answer);
}

void OpenMissions() {
    if (const auto& manager = MissionManager::Instance()) manager->OpenCheck();
}

} // namespace

Routine UserMissionData::RestartDailyMissionDataFlow() {
    const std::vector<int> ids = RemoveWhere(*this, "Daily", &MasterMissionData::DailyMission);
    if (ids.empty()) {
        MyProfile().m_IsResetDailyMission = false;
        co_return;
    }
    if (co_await DeleteOnServer(ids)) {
        MyProfile().m_IsResetDailyMission = false;
        MyData().SaveData();
    }
    OpenMissions();
}

Routine UserMissionData::DeleteOutOfDateEventMissionFlow(bool isOpen) {
    if (!UserDataManager::isExist()) co_return;
    // While an event is open, only the pooled missions whose window has passed go. A mission of another event, a chain
    // of its own above all, keeps its progress for that event's next days, and is only left out of the lists meanwhile.
    const std::vector<int> ids = RemoveWhere(*this, "Event", [isOpen](const MasterMissionData& master) {
        if (!master.UnlockTimeUsed || master.Category != MissionDefs::Category::Event) return false;
        return !isOpen || (master.SubCategory == MissionDefs::SubCategory::Common && !IsInTimeWindow(master));
    });
    for (const int id : ids) {
        if (isOpen) SetDeleteEventCommonMission(id);
    }
    if (!ids.empty()) co_await RemoveCommonMissionDataFlow(ids);
}

Routine UserMissionData::RemoveCommonMissionDataFlow(std::vector<int> deleteId) {
    co_await DeleteOnServer(std::move(deleteId));
}

void UserMissionData::DebugRestartDailyMissionData() {
    RemoveWhere(*this, "Daily", &MasterMissionData::DailyMission);
    OpenMissions();
}
