/*
 * Holds at most one scheduled notice per category, and notes each change in the journal before
 * making it.
 */
#include "engine/device/Notifications.h"

#include <fmt/format.h>

namespace engine {

void Notifications::Schedule(Notice notice) {
    m_Journal.Write(fmt::format("schedule {} at {}: {}: {}", notice.category, notice.fireMilliseconds, notice.title,
                                notice.message));
    std::erase_if(m_Scheduled, [&](const Notice& other) { return other.category == notice.category; });
    // The move comes last, since the journal line and the comparison above still read `notice`.
    m_Scheduled.push_back(std::move(notice));
}

void Notifications::Clear() {
    if (!m_Scheduled.empty()) m_Journal.Write("clear");
    m_Scheduled.clear();
}

} // namespace engine
