#pragma once

#include "ui/screens/MenuDialogBase.h"

/// Asks whether to shuffle the destinations, and tells how long it is until that is free.
class DistinationShuffleWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        std::string RemainTime;
        std::string ConfilmMessage;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    void OnAndroidBackButton() override { OnClickNo(); }

private:
    DESCRIBED;

    void OnClickYes();
    void OnClickNo();

    Ref<Text> m_RemainTimeText;
    Ref<Text> m_ConfilmText;
};
