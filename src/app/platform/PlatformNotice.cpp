/*
 * Shows a one-button alert through the system menu, and drops the message silently when the menu
 * or its alert view is absent.
 */
#include "app/platform/PlatformNotice.h"

#include "ui/screens/MenuSysManager.h"
#include "ui/screens/system/MenuAlertView.h"

void ShowPlatformNotice(const std::string& title, const std::string& message) {
    const auto& system = MenuSysManager::Instance();
    const auto alert = system ? system->GetAlertView() : nullptr;
    if (!alert) return;
    alert->Show(title, message, MenuAlertViewOptions{.m_RunButtonTitle = "OK", .m_RunButtonDelegate = [] {}});
}
