#pragma once

#include "ui/screens/MenuDialogBase.h"

class MultiImageSelector;

/// The name, picture and description of a crystal.
class CrystalDetailWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        int Id = 0;
    };

    void SetCustomParam(const DialogValue& arg) override;

private:
    DESCRIBED;

    Ref<Text> m_WindowTitleText;
    Ref<MultiImageSelector> m_IconSelector;
    Ref<Text> m_CrstalDescriptionText;
};
