#pragma once

#include "engine/device/Journal.h"
#include "engine/util/Format.h"

namespace engine {

/// Takes events about how the game is played, and notes each in a journal as "name key=value ...".
class UsageEvents {
public:
    using Parameters = std::vector<std::pair<std::string, FormatArgument>>;

    explicit UsageEvents(Journal journal) : m_Journal(std::move(journal)) {}

    void SetUserId(std::string_view id) { Send("user", {{"id", id}}); }
    void Send(std::string_view name, const Parameters& parameters = {});
    std::vector<std::string> Sent() const { return m_Journal.Entries(); }

private:
    Journal m_Journal;
};

/// The service for the game's own usage events.
class AnalyticsService : public UsageEvents {
public:
    using UsageEvents::UsageEvents;
};

/// The service for the events that tell where an installation came from.
class AttributionService : public UsageEvents {
public:
    using UsageEvents::UsageEvents;
};

} // namespace engine
