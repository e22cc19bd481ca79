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

    Ref<MultiImageSelector> m_ExpendItemIcon;
    Ref<Text> m_MessageText1;
    Ref<Text> m_MessageText2;
    Ref<MultiImageSelector> m_HaveIcon;
    Ref<Text> m_HaveText;
    Ref<Text> m_HaveNumText;
};
