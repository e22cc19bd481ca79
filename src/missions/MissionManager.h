#pragma once

#include "data/defs/MissionDefs.h"
#include "foundation/SingletonComponent.h"
#include "missions/MissionSendInfo.h"

#include <map>

namespace MasterData {
struct MasterMissionData;
}

/// Opens missions, counts what the player does towards them, clears them, and keeps the server informed.
class MissionManager : public App::SingletonComponent<MissionManager> {
public:
    using ItemType = MissionDefs::ItemType;

    // Counters, called right after the player's data has changed. Each ends with the clear check.
    void AddCount_Get(ItemType type, int masterId, int addValue);
    /// For items that come in bursts: one clear check follows the last of them.
    void AddCount_Get_Delay(ItemType type, int masterId, int addValue);
    void AddCount_Use(ItemType type, int masterId, int addValue);
    /// A purchase counts as a gain too.
    void AddCount_Buy(ItemType type, int masterId, int addValue);
    void AddCount_Give(ItemType type, int masterId, int addValue);
    void AddCount_Arrive(int cityId);
    void AddCount_ArriveMulti(int cityId);
    void AddCount_Stop(int cityId);
    void AddCount_Build(int masterId);
    void AddCount_Cloth(int masterId);
    void AddCount_HarvestFromDeco(const std::vector<int>& uniqueIds);
    void AddCount_HarvestResource(const std::map<int, int>& countsByItemId);
    void AddCount_ScreenShot();
    void AddCount_Gacha(int count);
    void AddCount_DiceShrow();
    /// Sets the value of one Custom mission.
    void SetCount_Custom(int masterId, int currentValue);
    /// -1 unless the mission is on display.
    int GetCount_Custom(int masterId) const;

    /// Measures the missions of a state, clears those that have reached their target, and reports what has risen.
    void AchievementCheck();
    /// The present value of what a mission measures.
    int GetBaseValue(int missionId) const;
    /// How much of one thing the player has.
    int GetTargetValue(ItemType type, int masterID, int rarity) const;

    // Opening.
    void Initialize();
    /// Fills each category up to the number of missions that the player's level allows.
    void OpenCheck();
    /// Removes the event missions whose time is over.
    Routine LimitedEventStartup();

    // The pooled missions of characters and events.
    void ResumeCommonCharacterMission();
    /// Has the next opening check replace that character's mission.
    void RequestCommonCharacterMission(int characterId);
    // A draw avoids `nowChooseId` where it can, and gives 0 when there is nothing to draw.
    int ChooseNewCommonCharacterMissionID(int nowChooseId, int characterId) const;
    int ChooseNewCommonCharacterMissionID(int nowChooseId) const;
    int ChooseNewCommonLimitedMissionID(int nowChooseID) const;
    /// Whether the number of running event missions has changed since it was last noted.
    bool CheckNowCommonLimitedMission() const;
    /// Does nothing: the pooled event missions are drawn at every opening check, so there is nothing to ask for.
    void RequestCommonLimitedMission() {}
    void DropAllCommonCharacterMission();
    void DeleteOldCommonCharacterMission(int deleteId);
    void DeleteOldCommonLimitedMission(const std::vector<int>& deleteIds);

    /// Books a reward that the server has granted: hides the mission, raises the level and opens what follows.
    bool RewardReceive(int id);

    void UpdateMissionBadge();
    /// Marks the missions of a tab as seen. Main and Character share one.
    void ResetNoticeViaChangeMissionTab(MissionDefs::Category category);

    // Calls of one kind go out one at a time.
    Routine RequestMissionRegistAPI(int missionID, int baseValue);
    Routine RequestMissionUpdateAPI(std::vector<MissionSendInfo> sendInfo);
    Routine RequestMissionResetCategoryAPI(MissionDefs::Category category);
    bool IsMissionRegisting() const { return m_MissionRegistingCount > 0; }
    bool IsMissionUpdating() const { return m_MissionUpdatingCount > 0 || m_IsMissionUpdateDelay; }

    void Update() override;

    /// Runs after each registration that has succeeded.
    Callback<void()> FinishMissionRegistCallback;

private:
    void AddWorkValue(MissionDefs::TargetKind kind, ItemType type, int masterId, int addValue);
    void Count(MissionDefs::TargetKind kind, ItemType type, int masterId, int addValue);
    void CountCity(MissionDefs::TargetKind kind, int cityId);

    /// The missions that may open, the most urgent first. It also hands out those of the characters.
    std::vector<int> GatherCandidates(MissionDefs::Category category);
    void OpenMission(int id, int listIndex);
    void RenewCommonCharacterMissions();
    void DrawCommonCharacterMission(int nowChooseId, int characterId);
    std::vector<int> DrawEventMissions(int missionId);
    void DeleteMissions(const std::vector<int>& ids);

    bool m_HasUpdateHandle = false;
    bool m_HasRegistHandle = false;
    std::array<bool, MissionDefs::MissionCharacters.size()> m_RequestCommonCharacterMissionByCharacter{};
    int m_MissionRegistingCount = 0;
    int m_MissionUpdatingCount = 0;
    float m_MissionUpdateDelayTimer = 0;
    bool m_IsMissionUpdateDelay = false;
};
