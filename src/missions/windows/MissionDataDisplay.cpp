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

    const bool isDaily = master->Category == MissionDefs::Category::Daily;
    const std::string name = isDaily ? "" : Master().GetText(TextCategory::CharacterName, master->CaractorId);
    m_Character.Show(isDaily ? "ICN_daily" : fmt::format("ICN{}", master->CaractorId), name);
    m_State.Show(*mission);
    m_Timer.Show(*master);
    m_Infomation.Show(*mission, name);
    SetRewardData(*master);
    SetBackgroundColor(*master);
}

void MissionDataDisplay::SetRewardData(const MasterData::MasterMissionData& mission) {
    auto row = m_RewardList.begin();
    for (const auto& reward : mission.RewardOpenList) {
        if (row != m_RewardList.end() && MissionItemUtility::GetRewardText(reward, row->Name, row->Count)) ++row;
    }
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
