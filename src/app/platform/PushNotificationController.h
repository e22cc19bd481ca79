#pragma once

#include "engine/util/DateTime.h"
#include "foundation/SingletonComponent.h"

/// Keeps the pending local notifications, and hands one of each kind to the system when the game is paused.
class PushNotificationController : public App::SingletonComponent<PushNotificationController> {
public:
    enum class Category { DiceRecovery, MultiDistination, Num };

    /// `fireDate` is on the device's local clock. A second notification of the same kind and time is dropped.
    void SchedulingMessage(Category category, DateTime fireDate, std::string title, std::string message);
    void ClearMessage(Category category);
    /// A masked kind stays pending, and is not handed over.
    void MessageMask(Category category, bool mask);

    void OnStarted() override { clearLocalPush(); }
    void OnPaused() override;
    void OnResumed() override { clearLocalPush(); }

private:
    struct PushNotificationInfo {
        Category category{};
        DateTime fireDate;
        std::string title;
        std::string message;
    };

    /// The pending notification of that kind and time, or null.
    const PushNotificationInfo* SearchSchedule(Category category, DateTime fireDate) const;
    static void addLocalPush(const PushNotificationInfo& info);
    static void clearLocalPush();
    const PushNotificationInfo* Choose(Category category) const;
    bool IsAllowed(Category category) const;

    std::array<bool, static_cast<size_t>(Category::Num)> m_CategoryMask{};
    std::vector<PushNotificationInfo> m_OnControllInfo;
};
