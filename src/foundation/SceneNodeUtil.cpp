/*
 * Finds scene objects by name, part of a name or tag, and sets layers down a branch. The two
 * Enumerable functions return a lazy sequence whose Iterator does the walking; the vector versions
 * run the same walk to its end and collect the results.
 */
#include "foundation/SceneNodeUtil.h"

namespace SceneNodeUtil {

Ref<Object> FindChildSceneNode(const Ref<Object>& parent, std::string_view name) {
    return parent ? parent->FindDescendant(name) : nullptr;
}

namespace {

std::vector<Ref<Object>> Collect(const SceneNodeSequence& sequence) {
    return {sequence.begin(), sequence.end()};
}

} // namespace

SceneNodeSequence::Iterator::Iterator(const Ref<Object>& parent, const Match* matches) : m_Matches(matches) {
    if (!parent) return;
    // The parent goes on the path without being tested, so it is not among the results.
    m_Path.push_back({parent});
    ++*this;
}

SceneNodeSequence::Iterator& SceneNodeSequence::Iterator::operator++() {
    // An empty `m_Current` is also what `end()` holds, so a walk that runs out compares equal to
    // it.
    m_Current = nullptr;
    while (!m_Path.empty()) {
        Level& level = m_Path.back();
        if (!level.object || level.nextChild >= level.object->ChildCount()) {
            m_Path.pop_back();
            continue;
        }
        const Ref<Object> child = level.object->Child(level.nextChild++);
        // Pushed whether it matches or not, so its children come next: A, then A's child, then A's
        // sibling B. The push can move the vector's elements, so `level` must not be used after
        // it.
        m_Path.push_back({child});
        // The predicate lives in the sequence, which must therefore outlive its iterators.
        if ((*m_Matches)(*child)) {
            m_Current = child;
            return *this;
        }
    }
    return *this;
}

SceneNodeSequence FindChildSceneNodesEnumerable(const Ref<Object>& parent, std::string name) {
    return {parent, [name = std::move(name)](const Object& object) { return object.Name() == name; }};
}

SceneNodeSequence FindChildSceneNodesContainsNameEnumerable(const Ref<Object>& parent, std::string text) {
    return {parent,
            [text = std::move(text)](const Object& object) { return object.Name().find(text) != std::string::npos; }};
}

std::vector<Ref<Object>> FindChildSceneNodes(const Ref<Object>& parent, std::string_view name) {
    return Collect(FindChildSceneNodesEnumerable(parent, std::string(name)));
}

std::vector<Ref<Object>> FindChildSceneNodesContainsName(const Ref<Object>& parent, std::string_view text) {
    return Collect(FindChildSceneNodesContainsNameEnumerable(parent, std::string(text)));
}

Ref<Object> FindParentSceneNode(const Ref<Object>& object, std::string_view name) {
    const Ref<Object> parent = object ? object->Parent() : nullptr;
    return !parent || parent->Name() == name ? parent : FindParentSceneNode(parent, name);
}

Ref<Object> FindSceneNodeWithTag(std::string_view tag, std::string_view name) {
    for (const Ref<Object>& object : FindObjectsWithTag(tag)) {
        if (object->Name() == name) return object;
    }
    return {};
}

void SetLayerRecursive(const Ref<Object>& object, int layer) {
    if (!object) return;
    // Set directly, so the object gets the layer whatever the active-only walk covers.
    object->SetLayer(layer);
    object->ForEachInTree(Search::ActiveOnly, [layer](Object& member) { member.SetLayer(layer); });
}

} // namespace SceneNodeUtil
