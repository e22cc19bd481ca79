/*
 * Keeps an object's local position in step with its anchors, pivot, size and offset. A setter
 * stores its field and leaves the rest to Place, which reads the parent's rectangle, moves the
 * object and, if the corners changed, places the child rectangles in turn. Changes therefore run
 * from parent to child. A move made on the object directly is noticed as a difference from the
 * last placed position and is taken into the offset.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Describe.h"

DESCRIBE(engine::RectTransform, engine::Component) {
    OPTIONAL_FIELD_AS("anchorMin", m_AnchorMin);
    OPTIONAL_FIELD_AS("anchorMax", m_AnchorMax);
    OPTIONAL_FIELD_AS("pivot", m_Pivot);
    OPTIONAL_FIELD_AS("size", m_Size);
    PROPERTY("position", Position, SetPosition);
}

namespace engine {

RectTransform& RectTransform::Of(Object& object) {
    for (const auto& component : object.Components()) {
        if (auto* rect = dynamic_cast<RectTransform*>(component.get())) return *rect;
    }
    RectTransform& added = *object.Add<RectTransform>();
    added.Place();
    return added;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    m_AnchorMin = min;
    m_AnchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
    m_Pivot = pivot;
    Place();
}

Vec2 RectTransform::Position() const {
    // With an offset of 10 and the object placed at 60, moving the object to 65 makes this 15.
    return m_Position + (Vec2(GetObject().LocalPosition()) - m_Placed);
}

void RectTransform::SetPosition(Vec2 position) {
    m_Position = position;
    // Takes the present position as the placed one, so that Place does not add an earlier outside
    // move to the new offset.
    m_Placed = GetObject().LocalPosition();
    Place();
}

void RectTransform::SetSize(Vec2 size) {
    if (std::exchange(m_Size, size) != size) Place();
}

Vec2 RectTransform::OffsetMin() const {
    return Position() - m_Size * m_Pivot;
}

Vec2 RectTransform::OffsetMax() const {
    return OffsetMin() + m_Size;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    m_Size = max - min;
    // Offsets of 10 and 50 with a pivot of 0.5 give a size of 40 and a position of 30.
    SetPosition(min + m_Size * m_Pivot);
}

void RectTransform::Stretch() {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets(Vec2(0), Vec2(0));
}

Vec2 RectTransform::Extent() const {
    return m_Size + m_ParentExtent * (m_AnchorMax - m_AnchorMin);
}

void RectTransform::SetExtent(int axis, float length) {
    Vec2 size = m_Size;
    // Takes off what the anchors already span: a length of 300 in a parent 400 wide, with anchors
    // at 0 and 0.5, leaves a size of 100.
    size[axis] = length - m_ParentExtent[axis] * (m_AnchorMax[axis] - m_AnchorMin[axis]);
    SetSize(size);
}

bool RectTransform::Contains(Vec2 localPoint) const {
    return Rect::FromCorners(LowerLeft(), UpperRight()).Contains(localPoint);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 low = LowerLeft();
    const Vec2 high = UpperRight();
    const auto corner = [this](float x, float y) { return GetObject().ToWorldPoint({x, y, 0}); };
    return {corner(low.x, low.y), corner(low.x, high.y), corner(high.x, high.y), corner(high.x, low.y)};
}

const RectTransform* RectTransform::ParentRect() const {
    const Object* parent = GetObject().ParentPointer();
    return parent ? parent->Get<RectTransform>().Get() : nullptr;
}

void RectTransform::Place() {
    const RectTransform* parent = ParentRect();
    m_ParentExtent = parent ? parent->Extent() : Vec2(0);
    const Vec2 anchor = m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot;
    const Vec2 anchorPoint = parent ? parent->LowerLeft() + m_ParentExtent * anchor : Vec2(0);

    Object& object = GetObject();
    // Has to come before m_Placed is overwritten, since Position compares the object with the old
    // value to find outside moves.
    m_Position = Position();
    m_Placed = anchorPoint + m_Position;
    object.SetLocalPosition(Vec3(m_Placed, object.LocalPosition().z));

    const Vec4 corners(LowerLeft(), UpperRight());
    // The children read only this rectangle's extent and lower left corner, so the descent can
    // stop where the corners stay the same.
    if (std::exchange(m_Corners, corners) == corners) return;
    for (const auto& child : object.ChildList()) {
        if (const auto rect = child->Get<RectTransform>()) rect->Place();
    }
}

} // namespace engine
