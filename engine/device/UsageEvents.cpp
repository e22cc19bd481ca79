/*
 * Joins an event's name and its parameters, in the given order, into one journal entry.
 */
#include "engine/device/UsageEvents.h"

namespace engine {

void UsageEvents::Send(std::string_view name, const Parameters& parameters) {
    std::string entry(name);
    for (const auto& [key, value] : parameters) {
        entry += " " + key + "=" + value.ToString();
    }
    m_Journal.Write(entry);
}

} // namespace engine
