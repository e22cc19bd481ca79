#pragma once

#include "ui/screens/MenuDialogBase.h"

class ChoiceList;

/// Lets the player choose what a ticket is to become, or which region it is to clear. It changes nothing itself.
class SelectExchangeItemWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        int UseItemId = 0;
    };

    /// The answer, when a choice was confirmed.
    struct CloseParameter : DialogParameter::CloseParameter {
        /// A board item, or a region.
        int GetItemId = 0;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void OnAndroidBackButton() override { CloseSelf(); }

private:
    DESCRIBED;

    Routine OpenExchangeCheckWindow(int itemId);
    Routine OpenRemoveCheckWindow(int region);

    Ref<Text> m_WindowTitleText;
    Ref<Text> m_ExplainText;
    Ref<ChoiceList> m_Scroll;
    int m_UseItemId = 0;
};
