#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

class RectTransform;

/// A value chosen along a track. The fill and the handle move inside their parents.
class Slider : public Control, public IDragHandler {
public:
    Slider() { squash = false; }

    float GetValue() const { return m_Value; }
    /// Raises `changed` when the value changes.
    void SetValue(float value);
    float NormalizedValue() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void LateUpdate() override;

    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    Event<float> changed;

private:
    DESCRIBED;

    float m_Value = 0;
};

/// Shows which part of a scroll view is in sight, and moves it. It hides while everything is.
class Scrollbar : public Control, public IDragHandler {
public:
    Scrollbar() { squash = false; }

    void ModifyPaint(PaintState& state) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    /// `place` runs from 0 at the left or lower end to 1, and `share` is the part that is in sight.
    void Show(float place, float share);

    Ref<RectTransform> handle;
    bool vertical = false;
    float value = 0;
    /// Raised only by the player.
    Event<float> changed;

private:
    float m_Share = 1;
};

} // namespace engine
