#pragma once

#include "ui/screens/MenuDialogBase.h"

class MultiButton;

/// Describes a board item for as long as the player holds its icon.
class BoardItemDetailWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        int ItemID = 0;
        Ref<MultiButton> Button{};
    };

    void SetCustomParam(const DialogValue& arg) override;
    void OnUpdate() override;

private:
    DESCRIBED;

    Ref<Text> m_NameText;
    Ref<Text> m_MessageText;
    Ref<MultiButton> m_TargetButton;
};
