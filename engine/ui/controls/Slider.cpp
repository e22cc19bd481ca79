#include "engine/ui/controls/Slider.h"

#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"

DESCRIBE(engine::Slider, engine::Control) {
    FIELD(min);
    FIELD(max);
    FIELD_AS("value", m_Value);
    FIELD(wholeNumbers);
    FIELD(vertical);
    OPTIONAL_FIELD(fill);
    OPTIONAL_FIELD(handle);
    FIELD(changed);
}

DESCRIBE(engine::Scrollbar, engine::Control) {
    FIELD(handle);
    FIELD(vertical);
    FIELD(value);
    FIELD(changed);
}

namespace engine {
namespace {

constexpr float ShortestHandle = 0.1f;

/// How far along `track` a screen point lies, from 0 to 1.
float FractionAt(Object& track, bool vertical, Vec2 screenPoint) {
    const RectTransform& rect = RectTransform::Of(track);
    const Vec2 local = ScreenToLocal(track, screenPoint).value_or(Vec2(0)) - rect.LowerLeft();
    return Clamp01(local[vertical] / std::max(rect.Extent()[vertical], 1.0f));
}

void Span(RectTransform& part, bool vertical, float from, float to) {
    Vec2 low(0);
    Vec2 high(1);
    low[vertical] = from;
    high[vertical] = to;
    if (low != part.AnchorMin() || high != part.AnchorMax()) part.SetAnchors(low, high);
}

} // namespace

void Slider::SetValue(float value) {
    value = std::max(min, std::min(wholeNumbers ? std::round(value) : value, max));
    if (std::exchange(m_Value, value) != value) changed.Invoke(value);
}

float Slider::NormalizedValue() const {
    return max > min ? Clamp01((m_Value - min) / (max - min)) : 0;
}

void Slider::OnPointerDown(PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (!IsInteractable()) return;
    Object& track = handle ? *handle->GetObject().Parent() : GetObject();
    SetValue(Lerp(min, max, FractionAt(track, vertical, event.position)));
}

void Slider::LateUpdate() {
    if (fill) Span(*fill, vertical, 0, NormalizedValue());
    if (handle) Span(*handle, vertical, NormalizedValue(), NormalizedValue());
}

void Scrollbar::ModifyPaint(PaintState& state) {
    if (m_Share >= 1) state.opacity = 0;
}

void Scrollbar::OnPointerDown(PointerEvent& event) {
    OnDrag(event);
}

void Scrollbar::OnDrag(PointerEvent& event) {
    if (!IsInteractable() || m_Share >= 1) return;
    Show((FractionAt(GetObject(), vertical, event.position) - m_Share / 2) / (1 - m_Share), m_Share);
    changed.Invoke(value);
}

void Scrollbar::Show(float place, float share) {
    value = Clamp01(place);
    m_Share = std::clamp(share, ShortestHandle, 1.0f);
    const float start = value * (1 - m_Share);
    Span(*handle, vertical, start, start + m_Share);
}

} // namespace engine
