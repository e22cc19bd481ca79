/*
 * Hands the logo's steps their view and fade, and destroys the view afterwards.
 */
#include "app/logo/CIMenuSysManager.h"

#include "engine/scene/Describe.h"
#include "ui/screens/UIFade.h"

DESCRIBE(CIMenuSysManager, Component) {
    FIELD(m_Fade);
    FIELD(m_CIView);
}

void CIMenuSysManager::DestroyCIObjects() {
    if (m_CIView) m_CIView->Destroy();
}
