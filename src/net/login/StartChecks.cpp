#include "net/login/StartChecks.h"

#include "foundation/NotBuilt.h"
#include "net/NetWorkURL.h"
#include "ui/screens/MenuDialogManager.h"

namespace {

bool MaintenanceView(ErrorStatus status) {
    if (status != ErrorStatus::UNDER_MAINTENANCE) return false;
    NotBuilt("MaintenanceView");
    return true;
}

} // namespace

void NetworkRequestAccessCheck::Perther(const Response& answer) {
    NetWorkURL::ChangeURLDomain(answer.Location);
}

bool NetworkRequestAccessCheck::OnFail(ErrorStatus status) {
    return MaintenanceView(status);
}

bool NetworkRequestMaintenanceCheck::OnFail(ErrorStatus status) {
    return MaintenanceView(status);
}
