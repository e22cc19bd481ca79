/*
 * Passes the preview from the open parameter to the set panel; a parameter of another type or an
 * empty reference leaves the panel as it is.
 */
#include "outfits/bonus/CordeBonusDetailWindow.h"

#include "engine/scene/Describe.h"
#include "outfits/CordeAvatarPreview.h"
#include "outfits/bonus/CordeSetInfoDisplay.h"

DESCRIBE(CordeBonusDetailWindow, MenuDialogBase) {
    FIELD(m_CordeSetInfoDisplay);
}

void CordeBonusDetailWindow::SetCustomParam(const DialogValue& arg) {
    const auto* request = arg.As<OpenParameter>();
    if (request && request->Avatar) m_CordeSetInfoDisplay->UpdateDisplay(*request->Avatar);
}
