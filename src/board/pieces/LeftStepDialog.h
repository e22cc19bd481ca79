#pragma once

#include "ui/screens/MenuDialogBase.h"

namespace engine {
class Animator;
} // namespace engine
namespace QMLib {
class ImageSelector;
} // namespace QMLib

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
    void ShowDigits(int steps);

    Ref<Animator> m_DialogAnimator;
    /// The digit of a count below 10.
    Ref<QMLib::ImageSelector> m_NumSelecter1_1;
    /// The ones and the tens of a count of 10 or more.
    Ref<QMLib::ImageSelector> m_NumSelecter2_1;
    Ref<QMLib::ImageSelector> m_NumSelecter2_2;
    OpenParameter m_Source;
    int m_LeftSteps = 0;
    bool m_IsClosing = false;
};
