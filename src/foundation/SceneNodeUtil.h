#pragma once

#include "foundation/Engine.h"

/// Lookups of scene objects. What is not found is empty. Searches below a parent go depth first and include what is
/// switched off; searches of the whole scene see only active objects.
namespace SceneNodeUtil {

/// The objects below a parent that match, found one at a time as the walk goes on, each before those below it. The
/// child counts are read again at each step, and every walk starts afresh from the first child.
class SceneNodeSequence {
public:
    using Match = std::function<bool(const Object&)>;

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Ref<Object>;
        using difference_type = std::ptrdiff_t;
        using reference = const Ref<Object>&;
        using pointer = const Ref<Object>*;

        Iterator() = default;
        Iterator(const Ref<Object>& parent, const Match* matches);

        const Ref<Object>& operator*() const { return m_Current; }
        Iterator& operator++();
        void operator++(int) { ++*this; }
        bool operator==(const Iterator& other) const { return m_Current == other.m_Current; }

    private:
        struct Level {
            Ref<Object> object;
            int nextChild = 0;
        };

        const Match* m_Matches = nullptr;
        std::vector<Level> m_Path;
        Ref<Object> m_Current;
    };

    SceneNodeSequence(Ref<Object> parent, Match matches) : m_Parent(std::move(parent)), m_Matches(std::move(matches)) {}

    Iterator begin() const { return {m_Parent, &m_Matches}; }
    Iterator end() const { return {}; }

private:
    Ref<Object> m_Parent;
    Match m_Matches;
};

Ref<Object> FindChildSceneNode(const Ref<Object>& parent, std::string_view name);
/// Empty when there is no parent.
SceneNodeSequence FindChildSceneNodesEnumerable(const Ref<Object>& parent, std::string name);
SceneNodeSequence FindChildSceneNodesContainsNameEnumerable(const Ref<Object>& parent, std::string text);
std::vector<Ref<Object>> FindChildSceneNodes(const Ref<Object>& parent, std::string_view name);
std::vector<Ref<Object>> FindChildSceneNodesContainsName(const Ref<Object>& parent, std::string_view text);
/// The nearest object above `object` with that name.
Ref<Object> FindParentSceneNode(const Ref<Object>& object, std::string_view name);
Ref<Object> FindSceneNodeWithTag(std::string_view tag, std::string_view name);

/// Branches that are switched off keep their layers.
void SetLayerRecursive(const Ref<Object>& object, int layer);

template <class T>
Ref<T> ComponentOf(const Ref<Object>& object) {
    return object ? object->Get<T>() : Ref<T>();
}

template <class T>
Ref<T> FindChildSceneNodeComponent(const Ref<Object>& parent, std::string_view name) {
    return ComponentOf<T>(FindChildSceneNode(parent, name));
}

/// One entry for each object of that name, which is empty when it has no `T`.
template <class T>
std::vector<Ref<T>> FindChildSceneNodesComponents(const Ref<Object>& parent, std::string_view name) {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& object : FindChildSceneNodesEnumerable(parent, std::string(name))) {
        found.push_back(object->Get<T>());
    }
    return found;
}

template <class T>
Ref<T> FindSceneNodeComponent(std::string_view name) {
    return ComponentOf<T>(FindObject(name));
}

template <class T>
Ref<T> FindSceneNodeComponentWithTag(std::string_view tag, std::string_view name) {
    return ComponentOf<T>(FindSceneNodeWithTag(tag, name));
}

// These call `message(Handler&)` for each enabled component of the found objects that implements `Handler`.

template <class Handler, class Message>
Ref<Object> CallExecuteEventToFindSceneNode(std::string_view name, Message&& message) {
    const Ref<Object> object = FindObject(name);
    if (object) object->Send<Handler>(message);
    return object;
}

template <class Handler, class Message>
Ref<Object> CallExecuteEventToFindSceneNodeWithTag(std::string_view tag, std::string_view name, Message&& message) {
    const Ref<Object> object = FindSceneNodeWithTag(tag, name);
    if (object) object->Send<Handler>(message);
    return object;
}

template <class Handler, class Message>
void CallExecuteEventToTagSceneNodes(std::string_view tag, Message&& message) {
    for (const Ref<Object>& object : FindObjectsWithTag(tag)) {
        if (object) object->Send<Handler>(message);
    }
}

template <class Handler, class Message>
void SendMessageToTagObjects(std::string_view tag, Message&& message) {
    CallExecuteEventToTagSceneNodes<Handler>(tag, message);
}

} // namespace SceneNodeUtil
