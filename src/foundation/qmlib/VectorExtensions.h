#pragma once

#include "foundation/Engine.h"

namespace QMLib::Vector2Extensions {

inline Vec3 ToVector3(Vec2 v, float z) {
    return {v, z};
}

inline bool IsZero(Vec2 v) {
    return v == Vec2(0);
}

} // namespace QMLib::Vector2Extensions

namespace QMLib::Vector3Extension {

inline bool IsZero(Vec3 v) {
    return v == Vec3(0);
}

} // namespace QMLib::Vector3Extension

namespace QMLib::TransformExtension {

/// Lays the object exactly on its parent.
inline void Initialize(Object& object) {
    object.SetLocalScale(Vec3(1));
    object.SetLocalPosition(Vec3(0));
    object.SetLocalEulerAngles(Vec3(0));
}

} // namespace QMLib::TransformExtension
