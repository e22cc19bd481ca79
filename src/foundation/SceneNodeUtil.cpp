#include "foundation/SceneNodeUtil.h"

namespace SceneNodeUtil {

Ref<Object> FindChildSceneNode(const Ref<Object>& parent, std::string_view name) {
    return parent ? parent->FindDescendant(name) : nullptr;
}

std::vector<Ref<Object>> FindChildSceneNodes(const Ref<Object>& parent, std::string_view name) {
    auto found = FindChildSceneNodesContainsName(parent, name);
    std::erase_if(found, [name](const Ref<Object>& object) { return object->Name() != name; });
    return found;
}

std::vector<Ref<Object>> FindChildSceneNodesContainsName(const Ref<Object>& parent, std::string_view text) {
    std::vector<Ref<Object>> found;
    if (!parent) return found;
    parent->ForEachInTree(Search::IncludeInactive, [&](Object& object) {
        if (&object != parent.Get() && object.Name().find(text) != std::string::npos) found.emplace_back(object);
    });
    return found;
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
    object->SetLayer(layer);
    object->ForEachInTree(Search::ActiveOnly, [layer](Object& member) { member.SetLayer(layer); });
}

} // namespace SceneNodeUtil
