#pragma once

#include "ui/screens/MenuDialogBase.h"

class CordeAvatarPreview;
class CordeSetInfoDisplay;

/// Lists every bonus of what a preview has on.
class CordeBonusDetailWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        Ref<CordeAvatarPreview> Avatar;
    };

    void SetCustomParam(const DialogValue& arg) override;

private:
    DESCRIBED;

    Ref<CordeSetInfoDisplay> m_CordeSetInfoDisplay;
};
