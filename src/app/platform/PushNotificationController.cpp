#include "app/platform/PushNotificationController.h"

#include "foundation/NotBuilt.h"

void PushNotificationController::SchedulingMessage(Category, DateTime, std::string, std::string) {
    NotBuilt("PushNotificationController::SchedulingMessage");
}

void PushNotificationController::ClearMessage(Category) {
    NotBuilt("PushNotificationController::ClearMessage");
}

void PushNotificationController::MessageMask(Category, bool) {
    NotBuilt("PushNotificationController::MessageMask");
}
