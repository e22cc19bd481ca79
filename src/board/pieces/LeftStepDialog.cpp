#include "board/pieces/LeftStepDialog.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(LeftStepDialog, MenuDialogBase) {
    FIELD(m_DialogAnimator);
    FIELD(m_Number);
}

void LeftStepDialog::SetCustomParam(const DialogValue& arg) {
    if (const auto* source = arg.As<OpenParameter>()) m_Source = *source;
}

void LeftStepDialog::LateUpdate() {
    UpdateDispPos();
    UpdateLeftStep();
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
    if (m_LeftSteps != 0) m_DialogAnimator->SetTrigger("CountChange");
    m_LeftSteps = steps;
    m_Number->SetText(std::to_string(steps));
}
