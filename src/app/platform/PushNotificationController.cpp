/*
 * Collects timed messages in memory and, when the game is paused, passes at most one per category
 * to the system's notifications. Entries stay in the list after the handover, so a later pause can
 * choose them again until they expire or are cleared. Starting and resuming clear what the system
 * holds, so that a notification does not fire over the running game.
 */
#include "app/platform/PushNotificationController.h"

#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"
#include "engine/device/Notifications.h"
#include "engine/util/Clock.h"

void PushNotificationController::SchedulingMessage(Category category, DateTime fireDate, std::string title,
                                                   std::string message) {
    // Keeps the pair of category and time unique in the list, so Choose never compares two equal
    // times.
    if (SearchSchedule(category, fireDate)) return;
    m_OnControllInfo.push_back({category, fireDate, std::move(title), std::move(message)});
}

const PushNotificationController::PushNotificationInfo*
PushNotificationController::SearchSchedule(Category category, DateTime fireDate) const {
    const auto isSame = [&](const auto& info) { return info.category == category && info.fireDate == fireDate; };
    const auto found = std::ranges::find_if(m_OnControllInfo, isSame);
    return found == m_OnControllInfo.end() ? nullptr : &*found;
}

void PushNotificationController::ClearMessage(Category category) {
    std::erase_if(m_OnControllInfo, [category](const auto& info) { return info.category == category; });
}

void PushNotificationController::MessageMask(Category category, bool mask) {
    m_CategoryMask.at(static_cast<size_t>(category)) = mask;
}

void PushNotificationController::OnPaused() {
    const DateTime now = Service<Clock>().Now();
    // Done before choosing, because an expired entry would otherwise win as the earliest of its
    // category.
    std::erase_if(m_OnControllInfo, [now](const auto& info) { return info.fireDate <= now; });
    for (const Category category : {Category::DiceRecovery, Category::MultiDistination}) {
        const PushNotificationInfo* chosen = Choose(category);
        if (chosen && IsAllowed(category)) addLocalPush(*chosen);
    }
}

void PushNotificationController::addLocalPush(const PushNotificationInfo& info) {
    // The list holds local times, while the system is given Unix milliseconds, which count from a
    // UTC moment.
    const int64_t fireMilliseconds = Service<Clock>().ToUtc(info.fireDate).ToUnixMilliseconds();
    Service<Notifications>().Schedule({fireMilliseconds, static_cast<int>(info.category), info.title, info.message});
}

void PushNotificationController::clearLocalPush() {
    if (auto* notifications = FindService<Notifications>()) notifications->Clear();
}

// The dice are full at the latest of their times, and the next event is the earliest.
const PushNotificationController::PushNotificationInfo* PushNotificationController::Choose(Category category) const {
    const bool prefersLater = category == Category::DiceRecovery;
    const PushNotificationInfo* chosen = nullptr;
    for (const PushNotificationInfo& info : m_OnControllInfo) {
        if (info.category != category) continue;
        // With DiceRecovery entries at 10:00 and 12:00, the second is later and later is
        // preferred, so 12:00 wins. For the other category the same pair keeps 10:00.
        if (!chosen || (info.fireDate > chosen->fireDate) == prefersLater) chosen = &info;
    }
    return chosen;
}

bool PushNotificationController::IsAllowed(Category category) const {
    // The manager's existence is tested first, since the settings below are read from the user's
    // profile.
    if (!UserDataManager::isExist() || m_CategoryMask.at(static_cast<size_t>(category))) return false;
    return category == Category::DiceRecovery ? MyProfile().GetUserDataPushDiceFullSetting()
                                              : MyProfile().GetUserDataPushMultiNoticeSetting();
}
