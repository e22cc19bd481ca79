#pragma once

#include "data/master/records/MasterGachaData.h"
#include "ui/screens/MenuDialogBase.h"

class MultiImageSelector;

/// Asks before a play is paid for: its price, and what the player holds of that currency. Only Yes answers Yes.
class GachaExpendWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        MasterData::MasterGachaData::GachaButtonData GachaButtonData;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void OnAndroidBackButton() override { OnNoButton(); }
    void OnYesButton();
    void OnNoButton();

private:
    DESCRIBED;

    /// What the play costs, and the question.
    struct MessageData {
        Ref<MultiImageSelector> m_ExpendItemIcon;
        Ref<Text> m_MessageText1;
        Ref<Text> m_MessageText2;
        FIELDS(m_ExpendItemIcon, m_MessageText1, m_MessageText2)
    };

    /// How much of the currency the player holds.
    struct PossesionData {
        Ref<MultiImageSelector> m_IconSelector;
        Ref<Text> m_HaveText;
        Ref<Text> m_HaveNumText;
        FIELDS(m_IconSelector, m_HaveText, m_HaveNumText)
    };

    MessageData m_MessageData;
    PossesionData m_PossesionData;
};
