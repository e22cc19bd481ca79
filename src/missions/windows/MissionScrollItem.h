#pragma once

#include "missions/windows/MissionDisplayParts.h"
#include "missions/windows/MissionScrollItemData.h"
#include "ui/widgets/UITableViewCell.h"

namespace engine {
class Animator;
}

class MultiButton;
class MultiImageSelector;

/// The card of one mission, from which the player opens its detail, hears its story again, or reports it.
class MissionScrollItem : public UITableViewCell<MissionScrollItemData> {
public:
    struct Reward {
        Ref<Object> Root;
        Ref<MultiImageSelector> Icon;
        Ref<Text> Count;
        FIELDS(Root, Icon, Count)
    };

    void UpdateContent(const MissionScrollItemData& itemData) override;

    void OnClick_MissionDetail();
    void OnClick_MissionReport();
    void OnClickListenAgain();

private:
    DESCRIBED;

    /// It runs on the mission engine, so that a granted reward is booked whatever becomes of the card.
    static Routine CallReportDialog(MissionScrollItemData row, Ref<MissionScrollItem> card);
    Routine LeaveList();
    void SetupItemData(const MissionScrollItemData& itemData);
    void ShowCharacterAndTarget(const UserMissionData::UserMissionInfo& mission);
    void ShowRewards(const MasterData::MasterMissionData& mission);

    Ref<Image> m_TitlePlate;
    Ref<MultiImageSelector> m_CategoryIcon;
    MissionCharacter m_Character;
    MissionTimer m_Timer;
    MissionProgress m_Target;
    std::vector<Reward> m_RewardList;
    MissionMarks m_InfoData;
    Ref<MultiButton> m_ClearButton;
    Ref<MultiButton> m_ListenAgainButton;
    Ref<Animator> m_Animator;
    Ref<Image> m_BackGroundImage;
    Color m_NormalMissionColor = Color::White();
    Color m_ImportanceMissionColor = Color::White();
    MissionScrollItemData m_UseMissionData;
    RoutineHandle m_Leaving;
};
