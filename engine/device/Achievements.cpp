/*
 * Keeps progress per achievement, restored from journal entries and written back when a signed-in
 * player's report exceeds it.
 */
#include "engine/device/Achievements.h"

#include "engine/util/Strings.h"

#include <fmt/format.h>

namespace engine {

Achievements::Achievements(Journal journal) : m_Journal(std::move(journal)) {
    for (const std::string& entry : m_Journal.Entries()) {
        // Splitting at the last space lets an id contain spaces: "first win 50" gives "first win".
        const std::size_t space = entry.rfind(' ');
        if (const auto percent = ParseFloat(entry.substr(space + 1))) m_Progress[entry.substr(0, space)] = *percent;
    }
}

void Achievements::Report(const std::string& id, float percent) {
    if (!m_IsSignedIn || percent <= m_Progress[id]) return;
    m_Progress[id] = percent;
    m_Journal.Write(fmt::format("{} {}", id, percent));
}

} // namespace engine
