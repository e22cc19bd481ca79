/*
 * Fills the panel for one mission from two sources: the player's record for progress and state,
 * and the master row for the rest. Setup looks both up and returns before touching a control if
 * either is missing. Its steps are ordered: SetCharacterData must come before SetMissionInfo,
 * which reads the character's name back from the control to word the task.
 */
#include "missions/windows/MissionDataDisplay.h"

#include "data/master/MasterDataManager.h"
#include "engine/scene/Describe.h"
#include "missions/MissionItemUtility.h"

DESCRIBE(MissionDataDisplay, Component) {
    FIELD(m_Character);
    FIELD(m_State);
    FIELD(m_Timer);
    FIELD(m_Infomation);
    FIELD(m_RewardList);
    FIELD(m_BackGroundImage);
    FIELD(m_NormalMissionColor);
    FIELD(m_ImportanceMissionColor);
}

namespace {

constexpr int ExperienceText = 1000016;

} // namespace

void MissionDataDisplay::Setup(int missionId) {
    const auto mission = MyMissions().MissionGet(missionId);
    const auto* master = mission ? mission->MasterData() : nullptr;
    if (!master) return;

    SetStateData(*mission);
    SetTimerData(*master);
    SetCharacterData(*master);
    SetInfomationData(*mission, *master);
    SetMissionInfo(*master);
    SetRewardData(*master);
    SetBackgroundColor(*master);
}

void MissionDataDisplay::SetStateData(const UserMissionData::UserMissionInfo& mission) {
    m_State.Show(mission);
}

void MissionDataDisplay::SetTimerData(const MasterData::MasterMissionData& mission) {
    m_Timer.Show(mission);
}

/// A mission that no character gives hides the portrait.
void MissionDataDisplay::SetCharacterData(const MasterData::MasterMissionData& mission) {
    if (mission.Category == MissionDefs::Category::Daily) {
        // A daily mission has its own icon and no name, so the task is worded with an empty one.
        m_Character.Show("ICN_daily", "");
        return;
    }
    // Ids below 1 stand for no giver. The objects are switched both ways, because a panel set up
    // again may have hidden them for the last mission.
    const bool hasCharacter = mission.CaractorId >= 1;
    m_Character.Icon->GetObject().SetActive(hasCharacter);
    m_Character.Name->GetObject().SetActive(hasCharacter);
    if (!hasCharacter) return;
    m_Character.Show(fmt::format("ICN{}", mission.CaractorId),
                     Master().GetText(TextCategory::CharacterName, mission.CaractorId));
}

void MissionDataDisplay::SetInfomationData(const UserMissionData::UserMissionInfo& mission,
                                           const MasterData::MasterMissionData& master) {
    m_Infomation.Show(mission, master);
}

void MissionDataDisplay::SetMissionInfo(const MasterData::MasterMissionData& mission) {
    m_Infomation.ShowTarget(mission, m_Character.Name->GetText());
}

void MissionDataDisplay::SetRewardData(const MasterData::MasterMissionData& mission) {
    auto row = m_RewardList.begin();
    for (const auto& reward : mission.RewardOpenList) {
        // The row moves on only when GetRewardText succeeds, so a reward without a text leaves its
        // row to the next.
        if (row != m_RewardList.end() && MissionItemUtility::GetRewardText(reward, row->Name, row->Count)) ++row;
    }
    // With four rows and two rewards shown, the experience takes the third row and the fourth is
    // hidden. When rewards fill the rows, the experience is left out.
    if (row == m_RewardList.end()) return;
    row->Name->SetText(HomeText(ExperienceText));
    row->Count->SetText(std::to_string(mission.RewardExp));
    for (++row; row != m_RewardList.end(); ++row) {
        row->Name->GetObject().SetActive(false);
        row->Count->GetObject().SetActive(false);
    }
}

void MissionDataDisplay::SetBackgroundColor(const MasterData::MasterMissionData& mission) {
    const bool isImportant = mission.Importance == MissionDefs::Importance::High;
    m_BackGroundImage->color = isImportant ? m_ImportanceMissionColor : m_NormalMissionColor;
}
