#pragma once

#include "ui/screens/MenuDialogBase.h"

class ResourcesBeforeAfterDisplay;

/// Asks whether a blocked cell is to be developed, with the level and coins that it needs. When the player lacks
/// either, it says which and offers only to close. It sends nothing: the opener develops the cell on Yes.
class LevelingGroundWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        int TargetMapId = 0;
    };

    void Initialize() override;
    void SetCustomParam(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    /// The back key leaves the window open.
    void OnAndroidBackButton() override {}

private:
    DESCRIBED;

    void ShowConfirmation(int price);
    void ShowShortage(bool isLevelShort);
    void OnClickYes() { CloseWith(DialogParameter::CloseParameter()); }

    Ref<Text> m_RankNameText;
    Ref<Text> m_RankText;
    Ref<Text> m_CoinNameText;
    Ref<Text> m_CoinText;
    // What shows when the player has both.
    Ref<Text> m_MessageText;
    Ref<ResourcesBeforeAfterDisplay> m_ResourcesBeforeAfter;
    Ref<Object> m_ButtonRoot;
    // What shows when one is short.
    Ref<Text> m_ShortageMessageText;
    Ref<Object> m_NeedRankRoot;
    Ref<Object> m_NeedCoinRoot;
    Ref<Object> m_ShortageButtonRoot;
};
