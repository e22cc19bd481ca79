#include "engine/scene/Object.h"

namespace engine {

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(m_Position, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(m_Rotation, rotation) != rotation) MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_Scale, scale) != scale) MarkMoved();
}

Quat Object::WorldRotation() const {
    return m_Parent ? m_Parent->WorldRotation() * m_Rotation : m_Rotation;
}

Vec3 Object::WorldScale() const {
    return m_Parent ? m_Parent->WorldScale() * m_Scale : m_Scale;
}

void Object::SetWorldPosition(Vec3 position) {
    SetLocalPosition(m_Parent ? m_Parent->ToLocalPoint(position) : position);
}

void Object::SetWorldRotation(Quat rotation) {
    SetLocalRotation(m_Parent ? glm::inverse(m_Parent->WorldRotation()) * rotation : rotation);
}

Mat4 Object::LocalMatrix() const {
    Mat4 local = glm::mat4_cast(m_Rotation);
    local[0] *= m_Scale.x;
    local[1] *= m_Scale.y;
    local[2] *= m_Scale.z;
    local[3] = Vec4(m_Position, 1);
    return local;
}

const Mat4& Object::LocalToWorld() const {
    if (!m_HasMoved) return m_LocalToWorld;
    m_LocalToWorld = m_Parent ? m_Parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
    m_HasMoved = false;
    ++m_TransformVersion;
    return m_LocalToWorld;
}

Vec3 Object::ToWorldPoint(Vec3 localPoint) const {
    return LocalToWorld() * Vec4(localPoint, 1);
}

// Level by level and not by the inverse matrix, so that a scale of zero on one axis spoils only that axis.
Vec3 Object::ToLocalPoint(Vec3 worldPoint) const {
    const Vec3 inParent = m_Parent ? m_Parent->ToLocalPoint(worldPoint) : worldPoint;
    Vec3 point = glm::inverse(m_Rotation) * (inParent - m_Position);
    for (int axis = 0; axis < 3; ++axis) {
        point[axis] = m_Scale[axis] != 0 ? point[axis] / m_Scale[axis] : 0;
    }
    return point;
}

uint32_t Object::TransformVersion() const {
    LocalToWorld();
    return m_TransformVersion;
}

// Everything below a moved object is marked already, since a matrix is only computed after its parent's.
void Object::MarkMoved() {
    if (std::exchange(m_HasMoved, true)) return;
    for (const auto& child : m_Children) {
        child->MarkMoved();
    }
}

} // namespace engine
