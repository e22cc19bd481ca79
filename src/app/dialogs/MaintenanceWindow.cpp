/*
 * Loads the notice page and enables the close button when the opening animation first ends. It
 * does not wait for the page, so the window can be closed even if nothing arrives.
 */
#include "app/dialogs/MaintenanceWindow.h"

#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/web/WebView.h"
#include "net/NetWorkURL.h"

DESCRIBE(MaintenanceWindow, MenuDialogBase) {
    FIELD(m_WebView);
    FIELD(m_CloseButton);
    HANDLER(OnOkButton);
}

void MaintenanceWindow::OnOpenAnimEnd() {
    MenuDialogBase::OnOpenAnimEnd();
    if (std::exchange(m_IsOpenAnimEnd, true)) return;
    m_WebView->Load(NetWorkURL::GetURLNotice() + "information/news/view?non_menu_view=1");
    m_CloseButton->interactable = true;
}

void MaintenanceWindow::OnOkButton() {
    PlaySEOnDecide();
    CloseSelf();
}
