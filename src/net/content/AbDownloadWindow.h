#pragma once

#include "ui/screens/MenuDialogBaseEx.h"

/// The download's progress: Velmont rides the gauge towards Purrel. It closes by itself after a short celebration.
class AbDownloadWindow : public MenuDialogBaseEx {
public:
    static constexpr float FinishSeconds = 3;

    struct OpenParameter {
        Callback<int()> ABMaxAmountCallback;
        Callback<int()> ABCurrentAmountCallback;
    };

    void Open(const DialogValue& arg) override;
    void SetCustomParam(const DialogValue& arg) override;

private:
    DESCRIBED;

    Routine Flow();
    void ShowProgress(int current, int total);
    void SetFinishAnimation();

    Ref<Text> m_ProgressText;
    Ref<RectTransform> m_ProgressBar;
    Ref<RectTransform> m_ProgressGauge;
    Ref<Animator> m_PurrelFace;
    Ref<Animator> m_VelmontFace;
    Ref<RectTransform> m_VelmontRect;
    OpenParameter m_Amounts;
};
