#pragma once

#include "data/defs/MissionDefs.h"
#include "data/defs/TutorialDefs.h"
#include "ui/screens/MenuDialogBaseEx.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace MasterData {
struct MasterMissionData;
}

class MultiImageSelector;

/// Books a mission's reward, and presents it: a character's thanks, the items, the experience counted up, a new level,
/// and the end of the story.
class MissionReportWindow : public MenuDialogBaseEx {
public:
    struct OpenParameter {
        int UserMissionId = 0;
    };

    struct GetItem {
        Ref<Object> Root;
        Ref<MultiImageSelector> Icon;
        Ref<Text> Name;
        Ref<Text> Count;
        FIELDS(Root, Icon, Name, Count)
    };

    void SetCustomParam(const DialogValue& arg) override;
    void Open(const DialogValue& arg) override;
    void OnAndroidBackButton() override;

    void OnNextButton() { m_IsWaitNext = true; }
    void OnCloseButton();
    void OnSkipCountupButton() { ChangeActiveButton(); }

private:
    DESCRIBED;

    void BookReward();
    void SetupDisplay();
    void ShowItems();
    void SetActiveThanksParts(bool isActive);
    void ChangeActiveButton();
    /// Shows `exp` on the gauge, and gives the level that it reaches from `level`.
    int UpdateGaugeParam(int level, int exp);

    Routine Flow();
    Routine WaitForTap(const bool* isTapped, TutorialDefs::TapTiming tap);
    /// Gives the level reached.
    RoutineOf<int> CountUp(int startLevel);
    Routine CelebrateLevel(int startLevel, int resultLevel);
    Routine DisplayLevelUpEffect();

    Ref<Object> m_RewardExpRoot;
    Ref<Object> m_RewardHavePresentRoot;
    Ref<Image> m_Gauge;
    Ref<Text> m_ExpNext;
    Ref<Text> m_GetExp;
    std::array<GetItem, MissionDefs::RewardOpenListNum> m_ItemList;
    Ref<Object> m_LevelUpEffectRoot;
    Ref<Object> m_LevelUpEffectTemplate;
    Ref<Object> m_ThanksCharaRoot;
    Ref<Animator> m_ThanksAnimator;
    Ref<Object> m_ThanksObject;
    Ref<Button> m_NextButton;
    Ref<Button> m_CloseButton;
    Ref<Button> m_SkipButton;
    const MasterData::MasterMissionData* m_Mission = nullptr;
    bool m_IsWaitNext = false;
    bool m_IsWaitClose = false;
    bool m_IsExpFinish = false;
};
