#include "foundation/SceneNodeUtil.h"

Ref<Object> SceneNodeUtil::FindSceneNodeWithTag(std::string_view tag, std::string_view name) {
    for (const Ref<Object>& object : FindObjectsWithTag(tag)) {
        if (object->Name() == name) return object;
    }
    return {};
}
