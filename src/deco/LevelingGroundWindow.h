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

    /// What shows when the player has both.
    struct DisplayParts {
        Ref<Text> MessageText;
        Ref<ResourcesBeforeAfterDisplay> ResourcesBeforeAfter;
        Ref<Object> ButtonRoot;
        FIELDS(MessageText, ResourcesBeforeAfter, ButtonRoot)
    };

    /// What shows when one is short.
    struct ShortageDisplayParts {
        Ref<Text> MessageText;
        Ref<Object> NeedRankRoot;
        Ref<Object> NeedCoinRoot;
        Ref<Object> ButtonRoot;
        FIELDS(MessageText, NeedRankRoot, NeedCoinRoot, ButtonRoot)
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
    DisplayParts m_DisplayParts;
    ShortageDisplayParts m_ShortageDisplayParts;
};
