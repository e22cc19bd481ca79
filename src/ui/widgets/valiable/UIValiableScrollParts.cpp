/*
 * Passes drags on to listeners after the base scroll view has handled them, and puts separaters in
 * their place.
 */
#include "ui/widgets/valiable/UIValiableScrollParts.h"

#include "engine/scene/Describe.h"

DESCRIBE(UIValiableScrollRect, ScrollView) {}
DESCRIBE(UIValiableScrollRectSeparater, Component) {}

void UIValiableScrollRect::OnBeginDrag(PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    // A drag that ends without a step then reports zero, not the step of the drag before.
    m_LastStep = Vec2(0);
    onBeginDrag();
}

void UIValiableScrollRect::OnDrag(PointerEvent& event) {
    ScrollView::OnDrag(event);
    m_LastStep = event.delta;
    onDrag(event);
}

void UIValiableScrollRect::OnEndDrag(PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    const float distance = glm::length(m_LastStep);
    // A step of (3, 4) gives (0.6, 0.8) and 5; a zero step skips the division.
    onEndDrag(distance > 0 ? m_LastStep / distance : Vec2(0), distance);
}

void UIValiableScrollRectSeparater::UpdatePostion() {
    Object& object = GetObject();
    object.SetLocalPosition({m_VirtualLocalPosition, object.LocalPosition().z});
}
