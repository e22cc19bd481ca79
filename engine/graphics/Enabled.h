#pragma once

#include "engine/scene/World.h"

#include <cstdint>
#include <list>
#include <unordered_map>

namespace engine {

/// The running world's enabled components of one kind, in the order in which they were enabled.
template <class Kind>
class Enabled {
public:
    static const std::list<Kind*>& All() { return OfWorld().m_Components; }
    /// Counts the additions and removals, so that a copy of All can tell when it is out of date.
    static std::uint64_t Changes() { return OfWorld().m_Changes; }

    static void Add(Kind& component) {
        auto& [components, places, changes] = OfWorld();
        if (places.contains(&component)) return;
        places[&component] = components.insert(components.end(), &component);
        ++changes;
    }

    static void Remove(Kind& component) {
        auto& [components, places, changes] = OfWorld();
        const auto place = places.extract(&component);
        if (!place) return;
        components.erase(place.mapped());
        ++changes;
    }

private:
    static Enabled& OfWorld() { return Local<Enabled>(); }

    std::list<Kind*> m_Components;
    std::unordered_map<Kind*, typename std::list<Kind*>::iterator> m_Places;
    std::uint64_t m_Changes = 0;
};

} // namespace engine
