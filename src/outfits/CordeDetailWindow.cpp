/*
 * Passes the id from the opening parameter to the picture, the name and the detail display.
 */
#include "outfits/CordeDetailWindow.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "outfits/CordeDetailDataDisplay.h"
#include "outfits/CordeUtility.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(CordeDetailWindow, MenuDialogBase) {
    FIELD(m_ImageSelecter);
    FIELD(m_CordeNameText);
    FIELD(m_CordeDetailDisplay);
}

void CordeDetailWindow::SetCustomParam(const DialogValue& arg) {
    const auto* request = arg.As<OpenParameter>();
    // An argument of another type leaves the window's content as it is, because there is no part
    // id to show.
    if (!request) return;
    m_ImageSelecter->Apply(MenuUtility::GetCordeImageName(request->CordeId));
    m_CordeNameText->SetText(CordeUtility::PartName(request->CordeId));
    m_CordeDetailDisplay->Setup(request->CordeId);
}
