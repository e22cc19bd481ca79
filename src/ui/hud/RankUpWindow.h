#pragma once

#include "ui/screens/MenuDialogBaseEx.h"

/// Congratulates the player on a new level.
class RankUpWindow : public MenuDialogBaseEx {
public:
    struct OpenParameter {
        bool IsMaxMoveIncreased = false;
        int IncreasedLevel = 0;
        int IncreasedMaxMove = 0;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void Open(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    void OnAndroidBackButton() override { OnCloseButton(); }

    /// A press during the intro closes the window right after it.
    void OnCloseButton() { m_IsWaitClose = true; }
    void SetActiveLetterParts(bool isActive) { m_CloseButton->SetActive(isActive); }

private:
    DESCRIBED;

    void SetupDisplay();
    Routine Flow();

    Ref<Text> m_UserRank;
    Ref<Text> m_DetailDisplay;
    Ref<Object> m_CloseButton;
    OpenParameter m_Increase;
    bool m_IsWaitClose = false;
};
