#pragma once

#include "missions/windows/MissionDisplayParts.h"

/// Shows all about one mission: who asks, what for, until when, and what it pays.
class MissionDataDisplay : public Component {
public:
    struct MissionReward {
        Ref<Text> Name;
        Ref<Text> Count;
        FIELDS(Name, Count)
    };

    /// A mission that the player does not hold changes nothing.
    void Setup(int missionId);

private:
    DESCRIBED;

    void SetRewardData(const MasterData::MasterMissionData& mission);
    void SetBackgroundColor(const MasterData::MasterMissionData& mission);

    MissionCharacter m_Character;
    MissionMarks m_State;
    MissionTimer m_Timer;
    MissionProgress m_Infomation;
    std::vector<MissionReward> m_RewardList;
    Ref<Image> m_BackGroundImage;
    Color m_NormalMissionColor = Color::White();
    Color m_ImportanceMissionColor = Color::White();
};
