#pragma once

#include "engine/util/DateTime.h"
#include "foundation/SingletonComponent.h"

/// Keeps the pending local notifications, and hands them to the system when the game is paused.
class PushNotificationController : public App::SingletonComponent<PushNotificationController> {
public:
    enum class Category { DiceRecovery, MultiDistination, Num };

    void SchedulingMessage(Category category, DateTime fireDate, std::string title, std::string message);
    void ClearMessage(Category category);
    void MessageMask(Category category, bool mask);
};
