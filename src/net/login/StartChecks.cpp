#include "net/login/StartChecks.h"

#include "net/NetWorkURL.h"
#include "ui/screens/MenuDialogManager.h"

namespace {

bool MaintenanceView(ErrorStatus status) {
    if (status != ErrorStatus::UNDER_MAINTENANCE) return false;
    if (MenuDialogManager::isExist()) MenuDialogManager::Instance()->OpenDialog(MenuDialogId::Maintenance);
    return true;
}

} // namespace

void NetworkRequestAccessCheck::Perther(const Response& answer) {
    NetWorkURL::ChangeURLDomain(answer.Location);
}

NetworkRequestAccessCheck::NetworkRequestAccessCheck() {
    SetFailCallback(MaintenanceView);
}

NetworkRequestMaintenanceCheck::NetworkRequestMaintenanceCheck() {
    SetFailCallback(MaintenanceView);
}
