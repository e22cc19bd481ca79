#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/ScrollAxis.h"
#include "engine/ui/events/PointerEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

/// Moves its content inside its viewport by drag, glide and wheel. Code may move or resize the content at any time.
class ScrollView : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IWheelHandler {
public:
    /// `viewport`, or else its own rectangle.
    RectTransform& View() const;
    /// From (0, 0) when the content's lower left corner is in sight to (1, 1) at its upper right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(int axis, float place);
    /// Shows the top or the left end, and stops.
    void ScrollToStart();
    void StopMovement() { velocity = Vec2(0); }
    bool IsDragging() const { return m_IsDragging; }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnWheel(PointerEvent& event) override;
    void OnCreated() override;
    void OnDisabled() override;
    void LateUpdate() override;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    bool inertia = true;
    Ref<Scrollbar> horizontalBar;
    Ref<Scrollbar> verticalBar;
    /// Canvas units a second.
    Vec2 velocity{0};
    /// Raised with the normalised position in each frame in which the content has moved or changed its size.
    Event<Vec2> scrolled;

private:
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    ScrollAxis Measure(int axis) const;
    void MoveTo(int axis, float position);
    Vec2 FingerAt(const PointerEvent& event) const;
    void ShowOnBar(const Ref<Scrollbar>& bar, int axis) const;

    bool m_IsDragging = false;
    Vec2 m_DragOffset{0}; ///< From the finger to where it pulls the content.
    Vec2 m_LastPosition{0};
    Vec2 m_LastExtent{0};
};

} // namespace engine
