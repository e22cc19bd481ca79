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
    // The card shows the same groups as the detail does.
    using DispChara = MissionCharacter;
    using DispTimer = MissionTimer;
    using DispTarget = MissonInfomation;
    using InfoList = MissionState;

    /// What marks a cleared mission besides its stamp.
    struct AchievementCampaign {
        void Show(bool isClear) const;

        Ref<Object> ClearedEffect;
        Ref<Image> AchievementIcon;
        FIELDS(ClearedEffect, AchievementIcon)
    };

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

    /// The task, worded for the character shown.
    void SetMissionTarget(const MasterData::MasterMissionData& mission);
    /// The mission's own wording of its task, for a card that has a detail line. The line is fitted to 16
    /// full-width characters once; later missions only replace its text.
    void SetDetialText(int missionId);

private:
    DESCRIBED;

    /// It runs on the mission engine, so that a granted reward is booked whatever becomes of the card.
    static Routine CallReportDialog(MissionScrollItemData row, Ref<MissionScrollItem> card);
    Routine LeaveList();
    /// A second tap while the story plays is refused.
    Routine PlayMissionStory();
    void SetupItemData(const MissionScrollItemData& itemData);
    void ShowCharacterAndTarget(const UserMissionData::UserMissionInfo& mission);
    void ShowRewards(const MasterData::MasterMissionData& mission);

    Ref<Image> m_TitlePlate;
    Ref<MultiImageSelector> m_CategoryIcon;
    DispChara m_Character;
    DispTimer m_Timer;
    DispTarget m_Target;
    std::vector<Reward> m_RewardList;
    InfoList m_InfoData;
    AchievementCampaign m_AchievementData;
    Ref<MultiButton> m_ClearButton;
    Ref<MultiButton> m_ListenAgainButton;
    Ref<Animator> m_Animator;
    Ref<Image> m_BackGroundImage;
    Ref<Text> m_DetailText; ///< The present card has none: its task line is the target's.
    bool m_ResizeDetailText = true;
    Color m_NormalMissionColor = Color::White();
    Color m_ImportanceMissionColor = Color::White();
    MissionScrollItemData m_UseMissionData;
    RoutineHandle m_Leaving;
    bool m_IsListening = false;
};
