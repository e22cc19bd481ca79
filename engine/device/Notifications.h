#pragma once

#include "engine/device/Journal.h"

#include <cstdint>

namespace engine {

/// The service that is handed the notices to show while the game is in the background. It notes them in its journal.
class Notifications {
public:
    struct Notice {
        /// Since 1970-01-01 UTC.
        std::int64_t fireMilliseconds = 0;
        int category = 0;
        std::string title;
        std::string message;
    };

    explicit Notifications(Journal journal) : m_Journal(std::move(journal)) {}

    /// Replaces the scheduled notice of the same category.
    void Schedule(Notice notice);
    void Clear();
    const std::vector<Notice>& Scheduled() const { return m_Scheduled; }

private:
    Journal m_Journal;
    std::vector<Notice> m_Scheduled;
};

} // namespace engine
