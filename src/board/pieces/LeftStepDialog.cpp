/*
 * Shows a step count as one or two digit sprites that follow a point on the screen. Both the point
 * and the count are polled through callbacks in each late update, so the parameters have to be set
 * before the first one. A count below 1 hides the balloon and closes the dialog.
 */
#include "board/pieces/LeftStepDialog.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/util/Format.h"
#include "ui/widgets/ImageSelector.h"

namespace {

/// The digit sprites are named by their value in two digits, such as Num01_07.
void ShowDigit(QMLib::ImageSelector& selector, int digit) {
    selector.Apply(Format("Num01_{0:D2}", digit));
    selector.GetObject().SetActive(true);
}

} // namespace

DESCRIBE(LeftStepDialog, MenuDialogBase) {
    FIELD(m_DialogAnimator);
    FIELD(m_NumSelecter1_1);
    FIELD(m_NumSelecter2_1);
    FIELD(m_NumSelecter2_2);
}

void LeftStepDialog::SetCustomParam(const DialogValue& arg) {
    if (const auto* source = arg.As<OpenParameter>()) m_Source = *source;
}

void LeftStepDialog::LateUpdate() {
    UpdateDispPos();
    UpdateLeftStep();
    // The exchange lets the closing run only once, even if further updates come before the dialog
    // is gone. A first count of 0 closes it straight away.
    if (m_LeftSteps >= 1 || std::exchange(m_IsClosing, true)) return;
    m_DialogAnimator->GetObject().SetActive(false);
    CloseSelf();
}

void LeftStepDialog::UpdateDispPos() {
    const auto point = ScreenToLocal(*GetObject().Parent(), m_Source.TargetPos2DCallback());
    if (point) GetObject().SetLocalPosition(Vec3(*point, 0));
}

void LeftStepDialog::UpdateLeftStep() {
    const int steps = m_Source.LeftStepCallback();
    if (steps == m_LeftSteps) return;
    // The first count appears without the animation: 0 to 7 sets no trigger, 7 to 6 does.
    if (m_LeftSteps != 0) m_DialogAnimator->SetTrigger("CountChange");
    m_LeftSteps = steps;
    ShowDigits(steps);
}

void LeftStepDialog::ShowDigits(int steps) {
    // Everything is hidden first, so that going from 10 to 9 leaves neither of the two-digit
    // sprites behind.
    for (const auto& selector : {m_NumSelecter1_1, m_NumSelecter2_1, m_NumSelecter2_2}) {
        selector->GetObject().SetActive(false);
    }
    if (steps < 1) return;
    if (steps < 10) {
        ShowDigit(*m_NumSelecter1_1, steps);
    } else {
        // For 12 this selector gets 2 and the next one gets 1.
        ShowDigit(*m_NumSelecter2_1, steps % 10);
        ShowDigit(*m_NumSelecter2_2, steps / 10);
    }
}
