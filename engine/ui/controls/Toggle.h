#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

class Toggle;

/// Lets only one of its toggles be on.
class ToggleGroup : public Component {
public:
    /// Whether the one that is on may be tapped off.
    bool allowNone = false;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> m_Members;
};

/// A check box, or with a group a radio button or a tab.
class Toggle : public Control, public IPointerClickHandler {
public:
    bool IsOn() const { return m_IsOn; }
    /// Raises `changed` when the state changes.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void OnPointerClick(PointerEvent& event) override;
    void OnBound() override;

    Event<bool> changed;
    /// Shown only while it is on.
    Ref<Object> mark;
    Ref<ToggleGroup> group;

private:
    DESCRIBED;

    void Switch(bool on, bool notify);

    bool m_IsOn = false;
};

} // namespace engine
