/*
 * Shows a board item's name and description for as long as the player holds the button that opened
 * it. The window keeps that button and checks it on each update.
 */
#include "board/items/BoardItemDetailWindow.h"

#include "data/master/MasterDataManager.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/widgets/MultiButton.h"

DESCRIBE(BoardItemDetailWindow, MenuDialogBase) {
    FIELD(m_NameText);
    FIELD(m_MessageText);
}

void BoardItemDetailWindow::SetCustomParam(const DialogValue& arg) {
    const auto* given = arg.As<OpenParameter>();
    if (!given) return;
    m_NameText->SetText(Master().GetText(TextCategory::BoarditemName, given->ItemID));
    m_MessageText->SetText(Master().GetText(TextCategory::BoarditemDescription, given->ItemID));
    m_TargetButton = given->Button;
    if (m_TargetButton) m_TargetButton->UseExitEvent = false;
}

void BoardItemDetailWindow::OnUpdate() {
    // Without a button, as when the parameter is missing, the window closes on its first update.
    if (!m_TargetButton || !m_TargetButton->IsActiveAndEnabled() || !m_TargetButton->IsPressing()) CloseSelf();
}
