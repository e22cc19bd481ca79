#pragma once

#include "foundation/Engine.h"

/// Lookups of scene objects. What is not found is empty.
namespace SceneNodeUtil {

/// The first active object with that tag and name.
Ref<Object> FindSceneNodeWithTag(std::string_view tag, std::string_view name);

template <class T>
Ref<T> FindSceneNodeComponentWithTag(std::string_view tag, std::string_view name) {
    const Ref<Object> object = FindSceneNodeWithTag(tag, name);
    return object ? object->Get<T>() : Ref<T>();
}

} // namespace SceneNodeUtil
