/*
 * A dialog about a single outfit part, whose opener names the part by putting its id into an
 * OpenParameter.
 */
#pragma once

#include "ui/screens/MenuDialogBase.h"

class CordeDetailDataDisplay;
class MultiImageSelector;

/// Shows one outfit part.
class CordeDetailWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        int CordeId = 0;
    };

    void SetCustomParam(const DialogValue& arg) override;

private:
    DESCRIBED;

    Ref<MultiImageSelector> m_ImageSelecter;
    Ref<Text> m_CordeNameText;
    Ref<CordeDetailDataDisplay> m_CordeDetailDisplay;
};
