#include "engine/ui/controls/ScrollView.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/Slider.h"

DESCRIBE(engine::ScrollView, engine::Component) {
    FIELD(content);
    OPTIONAL_FIELD(viewport);
    FIELD(horizontal);
    FIELD(vertical);
    FIELD(movement);
    FIELD(inertia);
    OPTIONAL_FIELD(horizontalBar);
    OPTIONAL_FIELD(verticalBar);
    FIELD(scrolled);
}

namespace engine {
namespace {

constexpr float UnitsPerNotch = 80;
/// How much of one frame's speed enters the speed at which the content is let go.
constexpr float SpeedSmoothing = 0.4f;

} // namespace

RectTransform& ScrollView::View() const {
    return viewport ? *viewport : RectTransform::Of(GetObject());
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 place(0, 1);
    for (const int axis : {0, 1}) {
        const ScrollAxis range = Measure(axis);
        if (range.highest > range.lowest)
            place[axis] = (range.highest - range.position) / (range.highest - range.lowest);
    }
    return place;
}

void ScrollView::SetNormalizedPosition(int axis, float place) {
    const ScrollAxis range = Measure(axis);
    velocity[axis] = 0;
    MoveTo(axis, Lerp(range.highest, range.lowest, place));
}

void ScrollView::ScrollToStart() {
    if (horizontal) SetNormalizedPosition(0, 0);
    if (vertical) SetNormalizedPosition(1, 1);
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    m_IsDragging = true;
    for (const int axis : {0, 1}) {
        const ScrollAxis range = Measure(axis);
        m_DragOffset[axis] = range.PullFor(range.position, movement) - FingerAt(event)[axis];
    }
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!m_IsDragging) return;
    const Vec2 target = FingerAt(event) + m_DragOffset;
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) MoveTo(axis, Measure(axis).Pulled(target[axis], movement));
    }
}

void ScrollView::OnEndDrag(PointerEvent&) {
    m_IsDragging = false;
}

void ScrollView::OnWheel(PointerEvent& event) {
    const int axis = vertical ? 1 : 0;
    if (!Scrolls(axis)) return;
    const ScrollAxis range = Measure(axis);
    const float target = range.position + event.wheel * (vertical ? -UnitsPerNotch : UnitsPerNotch);
    velocity = Vec2(0);
    MoveTo(axis, movement == ScrollMovement::Unrestricted ? target : target - range.Overshoot(target));
}

void ScrollView::OnCreated() {
    if (horizontalBar) horizontalBar->changed.Add(this, [this](float place) { SetNormalizedPosition(0, place); });
    if (verticalBar) verticalBar->changed.Add(this, [this](float place) { SetNormalizedPosition(1, place); });
}

void ScrollView::OnDisabled() {
    m_IsDragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (m_IsDragging && seconds > 0)
        velocity = Lerp(velocity, (content->Position() - m_LastPosition) / seconds, SpeedSmoothing);
    for (const int axis : {0, 1}) {
        if (m_IsDragging || !Scrolls(axis)) continue;
        ScrollAxis range = Measure(axis);
        range.Coast(seconds, movement, inertia);
        velocity[axis] = range.velocity;
        MoveTo(axis, range.position);
    }
    ShowOnBar(horizontalBar, 0);
    ShowOnBar(verticalBar, 1);

    const bool hasMoved = std::exchange(m_LastPosition, content->Position()) != content->Position();
    const bool hasGrown = std::exchange(m_LastExtent, content->Extent()) != content->Extent();
    if (hasMoved || hasGrown) scrolled.Invoke(NormalizedPosition());
}

// In local terms all the way, so that it also holds while a window is scaled to nothing as it opens.
ScrollAxis ScrollView::Measure(int axis) const {
    const RectTransform& view = View();
    float pivot = 0;
    for (const Object* object = &content->GetObject(); object && object != &view.GetObject();
         object = object->ParentPointer()) {
        pivot += object->LocalPosition()[axis];
    }

    ScrollAxis range{
        .position = content->Position()[axis], .velocity = velocity[axis], .viewLength = view.Extent()[axis]};
    range.lowest = range.position + view.UpperRight()[axis] - (pivot + content->UpperRight()[axis]);
    range.highest = range.position + view.LowerLeft()[axis] - (pivot + content->LowerLeft()[axis]);
    if (range.lowest > range.highest)
        range.lowest = range.highest = Lerp(range.highest, range.lowest, content->Pivot()[axis]);
    return range;
}

void ScrollView::MoveTo(int axis, float position) {
    constexpr float Imperceptible = 0.001f;
    Vec2 moved = content->Position();
    if (std::abs(std::exchange(moved[axis], position) - position) > Imperceptible) content->SetPosition(moved);
}

Vec2 ScrollView::FingerAt(const PointerEvent& event) const {
    return ScreenToLocal(View().GetObject(), event.position).value_or(Vec2(0));
}

void ScrollView::ShowOnBar(const Ref<Scrollbar>& bar, int axis) const {
    if (bar) bar->Show(NormalizedPosition()[axis], View().Extent()[axis] / std::max(content->Extent()[axis], 1.0f));
}

} // namespace engine
