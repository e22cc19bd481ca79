#pragma once

#include "engine/scene/Object.h"

#include <unordered_map>

namespace engine {

/// Makes one deep copy, and knows meanwhile which part of it stands for which part of the original.
class ObjectCopier {
public:
    /// Copies `originals` as one group, so that they may refer to each other, and brings the copies to life.
    std::vector<Ref<Object>> Copy(const std::vector<Ref<Object>>& originals, Ref<Object> parent);

    /// The copy's counterpart of `reference`, or `reference` itself when it points outside the original.
    template <class T>
    Ref<T> Counterpart(const Ref<T>& reference) const {
        const auto entry = m_Counterparts.find(reference.Life().get());
        return entry == m_Counterparts.end() ? reference : Ref<Tracked>(entry->second).As<T>();
    }

private:
    std::shared_ptr<Object> CopyTree(const Object& original);

    std::unordered_map<const bool*, Tracked*> m_Counterparts;
    std::vector<std::pair<const Component*, Component*>> m_Components;
};

} // namespace engine
