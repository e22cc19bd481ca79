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

    void SetStateData(const UserMissionData::UserMissionInfo& mission);
    void SetTimerData(const MasterData::MasterMissionData& mission);
    void SetCharacterData(const MasterData::MasterMissionData& mission);
    void SetInfomationData(const UserMissionData::UserMissionInfo& mission,
                           const MasterData::MasterMissionData& master);
    /// The experience takes the first row that no reward has taken.
    void SetRewardData(const MasterData::MasterMissionData& mission);
    /// The task, worded for the character shown.
    void SetMissionInfo(const MasterData::MasterMissionData& mission);
    void SetBackgroundColor(const MasterData::MasterMissionData& mission);

private:
    DESCRIBED;

    MissionCharacter m_Character;
    MissionState m_State;
    MissionTimer m_Timer;
    MissonInfomation m_Infomation;
    std::vector<MissionReward> m_RewardList;
    Ref<Image> m_BackGroundImage;
    Color m_NormalMissionColor = Color::White();
    Color m_ImportanceMissionColor = Color::White();
};
