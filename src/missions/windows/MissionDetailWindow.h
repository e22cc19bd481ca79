#pragma once

#include "ui/screens/MenuDialogBase.h"

class MissionDataDisplay;

/// Shows one mission, and tells its story once it has opened.
class MissionDetailWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        int MissionId = 0;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;

private:
    DESCRIBED;

    Ref<MissionDataDisplay> m_DataDisplay;
    std::optional<OpenParameter> m_CustomParam;
    bool m_IsOpened = false;
};
