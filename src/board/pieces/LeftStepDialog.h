#pragma once

#include "ui/screens/MenuDialogBase.h"

namespace engine {
class Animator;
} // namespace engine

/// The balloon over the player's head that counts the steps left. It closes itself when none are.
class LeftStepDialog : public MenuDialogBase {
public:
    struct OpenParameter {
        /// The screen point to follow.
        Callback<Vec3()> TargetPos2DCallback;
        Callback<int()> LeftStepCallback;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void LateUpdate() override;

private:
    DESCRIBED;

    void UpdateDispPos();
    void UpdateLeftStep();

    Ref<Animator> m_DialogAnimator;
    Ref<Text> m_Number;
    OpenParameter m_Source;
    int m_LeftSteps = 0;
    bool m_IsClosing = false;
};
