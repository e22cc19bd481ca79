#include "engine/ui/controls/Toggle.h"

#include "engine/scene/Describe.h"

DESCRIBE(engine::ToggleGroup, engine::Component) {
    FIELD(allowNone);
}

DESCRIBE(engine::Toggle, engine::Control) {
    FIELD_AS("on", m_IsOn);
    FIELD(changed);
    OPTIONAL_FIELD(mark);
    OPTIONAL_FIELD(group);
}

namespace engine {

void Toggle::SetOn(bool on) {
    Switch(on, true);
}

void Toggle::SetOnSilently(bool on) {
    Switch(on, false);
}

void Toggle::OnPointerClick(PointerEvent&) {
    const bool mustStayOn = m_IsOn && group && !group->allowNone;
    if (IsInteractable() && !mustStayOn) SetOn(!m_IsOn);
}

void Toggle::OnBound() {
    if (mark) mark->SetActive(m_IsOn);
    if (group) group->m_Members.emplace_back(this);
}

void Toggle::Switch(bool on, bool notify) {
    if (std::exchange(m_IsOn, on) == on) return;
    if (mark) mark->SetActive(on);
    if (on && group) {
        for (const Ref<Toggle>& other : std::exchange(group->m_Members, {this})) {
            if (other && other != this) other->Switch(false, notify);
        }
    }
    if (notify) changed.Invoke(on);
}

} // namespace engine
