/*
 * Gives both start checks the same failure handler and passes the location answer to NetWorkURL.
 * The constructors install the handler, so it is in place before the request can be sent.
 */
#include "net/login/StartChecks.h"

#include "net/NetWorkURL.h"
#include "net/NetworkManager.h"
#include "ui/screens/MenuDialogManager.h"

namespace {

/// Under maintenance the request ends with the maintenance notice; any other failure has the common dialog.
void MaintenanceView(ErrorStatus status, const std::string& message, NetWorkBase& transport) {
    NetworkManager& manager = *NetworkManager::Instance();
    if (status != ErrorStatus::UNDER_MAINTENANCE) return manager.CommonErrorCall(status, message, &transport);
    if (MenuDialogManager::isExist()) MenuDialogManager::Instance()->OpenDialog(MenuDialogId::Maintenance);
    // This path bypasses CommonErrorCall, so the request is ended here, even when no dialog
    // manager exists.
    manager.DoneSet(transport);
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
