#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <array>

namespace engine {

/// Gives an object a rectangle that is anchored in its parent's, with y up. It keeps the object's local position at
/// the pivot; moving the object itself moves the rectangle just as well. Every change shows at once.
class RectTransform : public Component {
public:
    /// The object's own, which is added when it has none.
    static RectTransform& Of(Object& object);

    /// The anchors are fractions of the parent's rectangle, and the pivot a fraction of this one.
    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    Vec2 Pivot() const { return m_Pivot; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    /// What the rectangle is larger than the span of its anchors: its whole size when they coincide.
    Vec2 Size() const { return m_Size; }
    void SetSize(Vec2 size);

    /// From the lower left anchor to the lower left corner, and likewise for the upper right.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
    /// Covers the parent exactly.
    void Stretch();

    /// The size as it is laid out, and ways to set it whatever the anchors are. Axis 0 is x and axis 1 is y.
    Vec2 Extent() const;
    float Width() const { return Extent().x; }
    float Height() const { return Extent().y; }
    void SetExtent(int axis, float length);
    void SetWidth(float width) { SetExtent(0, width); }
    void SetHeight(float height) { SetExtent(1, height); }

    /// The corners in the object's own space, whose origin is the pivot.
    Vec2 LowerLeft() const { return -m_Pivot * Extent(); }
    Vec2 UpperRight() const { return (1.0f - m_Pivot) * Extent(); }
    bool Contains(Vec2 localPoint) const;
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;

protected:
    void OnBound() override { Place(); }
    void OnCreated() override { Place(); }
    void OnParentChanged() override { Place(); }
    void OnFieldAnimated(std::string_view) override { Place(); }

private:
    DESCRIBED;

    const RectTransform* ParentRect() const;
    /// Brings the object's position, and those of the rectangles below, in step with the fields.
    void Place();

    Vec2 m_AnchorMin{0.5f};
    Vec2 m_AnchorMax{0.5f};
    Vec2 m_Pivot{0.5f};
    Vec2 m_Position{0};
    Vec2 m_Size{100};
    /// The local position that Place last gave the object. Any difference from it is a move made by someone else.
    Vec2 m_Placed{0};
    Vec2 m_ParentExtent{0};
    /// The corners that the rectangles below were last placed in.
    Vec4 m_Corners{0};
};

} // namespace engine
