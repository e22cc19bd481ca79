/*
 * Shows the bought and given diamond counts handed over at opening. SetCustomParam keeps a copy of
 * them, and UpdateDataDisplay writes the labels from that copy.
 */
#include "shops/DiamondDetailWindow.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/hud/FullDialogHeaderController.h"

DESCRIBE(DiamondDetailWindow, MenuDialogBase) {
    FIELD(m_GemText);
    FIELD(m_FreeGemText);
    HANDLER(OnCloseButton);
}

void DiamondDetailWindow::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
}

void DiamondDetailWindow::OnOpenAnimEnd() {
    MenuDialogBase::OnOpenAnimEnd();
}

void DiamondDetailWindow::OnForeground() {
    MenuDialogBase::OnForeground();
    // Coming back to the front redraws from the stored counts and refreshes the header; the counts
    // themselves are not fetched again.
    UpdateDataDisplay();
}

void DiamondDetailWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    if (!param) return;
    m_CustomParam = *param;
    m_FullDialogHeader = param->FullDialogHeader;
    UpdateDataDisplay();
}

void DiamondDetailWindow::OnCloseButton() {
    CloseSelf();
}

void DiamondDetailWindow::UpdateDataDisplay() {
    m_GemText->SetText(Format("有償入手分：{0}", m_CustomParam.DiamondNum));
    m_FreeGemText->SetText(Format("無償入手分：{0}", m_CustomParam.FreeDiamondNum));
    // The header is optional: without one only the two labels are updated.
    if (m_FullDialogHeader) m_FullDialogHeader->UpdateContents();
}
