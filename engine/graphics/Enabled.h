#pragma once

#include "engine/scene/World.h"

#include <list>
#include <unordered_map>

namespace engine {

/// The running world's enabled components of one kind, in the order in which they were enabled.
template <class Kind>
class Enabled {
public:
    static const std::list<Kind*>& All() { return OfWorld().m_Components; }

    static void Add(Kind& component) {
        auto& [components, places] = OfWorld();
        if (!places.contains(&component)) places[&component] = components.insert(components.end(), &component);
    }

    static void Remove(Kind& component) {
        auto& [components, places] = OfWorld();
        if (const auto place = places.extract(&component)) components.erase(place.mapped());
    }

private:
    static Enabled& OfWorld() { return Local<Enabled>(); }

    std::list<Kind*> m_Components;
    std::unordered_map<Kind*, typename std::list<Kind*>::iterator> m_Places;
};

} // namespace engine
