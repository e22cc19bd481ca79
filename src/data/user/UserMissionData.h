#pragma once

#include "data/defs/MissionDefs.h"
#include "data/user/MyData.h"
#include "data/user/SlotTable.h"
#include "engine/core/Record.h"
#include "engine/scene/Routine.h"

#include <map>
#include <string>

namespace MasterData {
struct MasterMissionData;
}

/// The player's state in every mission held, the cleared missions of each character, and the turns that the pooled
/// missions of a limited event take. An operation on a mission that is not held does nothing.
class UserMissionData {
public:
    static constexpr int NumMinDispMission = 2;
    static constexpr int NumMaxDispMission = 4;
    static constexpr int NumMaxMissionCount = 99;

    /// One mission's state.
    struct UserMissionInfo {
        /// Null when the tables have no such mission.
        const ::MasterData::MasterMissionData* MasterData() const;

        int Id = 0;
        bool IsClear = false;
        bool IsRewardReceived = false;
        bool IsVisible = false;
        int ListIndex = 0;
        int CurrentValue = 0;
        int BaseValue = 0; ///< The counted quantity when the mission was registered.
        std::string RegestTime;
        bool IsNew = true;
        bool IsNotice = true;
        int OldValue = 0;        ///< The progress that the server last confirmed.
        bool IsRegisted = false; ///< The server knows the mission.
        bool IsDirty = false;    ///< Progress or a clear is still to be sent.
        FIELDS(Id, IsClear, IsRewardReceived, IsVisible, ListIndex, CurrentValue, BaseValue, RegestTime, IsNew,
               IsNotice, OldValue, IsRegisted, IsDirty)
    };

    /// The cleared missions of one character.
    struct UserMissionCountInfo {
        int Id = 0;
        int Count = 0;
        FIELDS(Id, Count)
    };

    /// One pool of event missions, of which a few are held at a time.
    struct EventCommonMissionInfo {
        void SetChosenMission(int id);
        /// Moves a chosen mission to the dropped ones.
        void RemoveChosenMission(int id);
        void SetDropMission(int id);

        int SpanKind = 0;
        int SpanNum = 0; ///< How many are held at a time.
        MissionDefs::SpanMethodDefine SpanMethod = MissionDefs::SpanMethodDefine::None;
        int LastChooseMissionId = 0;
        std::vector<int> ChosenMissions;
        bool LotteryRequest = false;   ///< A draw is due.
        std::vector<int> DropMissions; ///< Given up, and still to be deleted.
        FIELDS(SpanKind, SpanNum, SpanMethod, LastChooseMissionId, ChosenMissions, LotteryRequest, DropMissions)
    };

    /// Live states, which callers change in place.
    using List = std::vector<std::shared_ptr<UserMissionInfo>>;

    void SaveData() const;
    void LoadData();

    void MissionAdd(int id, int baseValue, bool visible, int listIndex);
    std::shared_ptr<UserMissionInfo> MissionGet(int id) const;
    void MissionRead(int id, bool isNew);
    void MissionClear(int id, bool clear);
    void MissionRewardReceive(int id, bool received);
    bool IsMissionRewardReceived(int id) const;
    void MissionDisplay(int id, bool visible, int listIndex);
    void RemoveCommonMissionData(int id);
    void RemoveCommonMissionData(const std::vector<int>& ids);
    void ClearUserMissionsData();

    /// Writes a row of an update answer, keeping what is known about unsent progress.
    int UpdateUserMissionsData(int missionID, bool achievement, bool rewarded, int current_value, int base_value,
                               const std::string& regi_time, bool indicate_new, bool indicate_notice);
    /// Writes a row of a list or register answer, and calls the mission's character onto the board.
    int RestoreUserMissionsData(int missionID, bool achievement, bool rewarded, int current_value, int base_value,
                                const std::string& regi_time, bool indicate_new, bool indicate_notice);

    List GetAllList() const;
    // The display lists are ordered by ListIndex.
    List GetCurrentDisplayList() const;
    List GetCurrentDisplayList(MissionDefs::Category category) const;
    /// Only the missions whose time window is open.
    List GetCurrentDisplayListTimeUsed(MissionDefs::Category category) const;
    /// The pooled event missions, shown or not.
    List GetCurrentDisplayListEventCommon() const;
    std::vector<int> CheckAndGetCommonCharacterMissionIds() const;

    bool NoticeCheck() const;
    bool NoticeCheck(MissionDefs::Category category) const;
    bool CanRewardCheck() const;
    bool CanRewardCheck(MissionDefs::Category category) const;
    void NoticeReset();
    void NoticeReset(MissionDefs::Category category);

    int CharacterMissionCountGet(int characterId) const;
    void CharacterMissionCountAdd(int characterId, int count);
    void CharacterMissionCountSet(int characterId, int count);
    void ClearCharacterMissionCount() { CharacterMissionCount.clear(); }

    // The pools of a limited event.
    void CreateSpanEventCommonMission(int spanKind, int spanNum, MissionDefs::SpanMethodDefine spanMethod);
    void RestoreSpanEventCommonMission(int spanKind, int spanNum, MissionDefs::SpanMethodDefine spanMethod, int setId,
                                       bool isRewarded);
    void AddInSpanEventCommonMission(int spanKind, int spanNum, MissionDefs::SpanMethodDefine spanMethod, int setId,
                                     bool isRewarded);
    void SetDeleteEventCommonMission(int deleteId);
    void DeleteAllSpanEventCommonMission() { EventCommonMissions.clear(); }
    /// Keeps one pool for each kind that is running now.
    void RefleshSpanEventCommonMission();
    /// Files the held missions in their pools.
    void CheckAndRestoreEventCommonMissions();
    /// Starts the mission's pool, unless it has been started.
    bool CheckAndOpenSpanEventCommonMissions(int missionId);
    /// Drops the missions that are gone or out of date, and asks for draws.
    void CheckEventCommonMissions();
    bool IsNeedLotteryEventCommonMission() const;
    /// Returns the drawn missions, for the caller to open.
    std::vector<int> CheckAndLotteryEventCommonMissions();
    bool IsNeedDeleteEventCommonMission() const;
    /// Hands over the dropped missions, for the caller to delete.
    std::vector<int> CheckAndGetDeleteMissionIds();

    // Deleting missions, here and on the server.
    engine::Routine RestartDailyMissionDataFlow();
    engine::Routine DeleteOutOfDateEventMissionFlow(bool isOpen);
    engine::Routine RemoveCommonMissionDataFlow(std::vector<int> deleteId);
    void DebugRestartDailyMissionData();

    SlotTable<UserMissionInfo> Missions;
    std::map<int, UserMissionCountInfo> CharacterMissionCount;
    std::vector<EventCommonMissionInfo> EventCommonMissions;

private:
    EventCommonMissionInfo* FindSpan(int spanKind);
};
