/*
 * Switches the Button on the same object on or off, and does nothing where there is none.
 */
#include "ui/hud/header/GlobalMenuButton.h"

#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"

DESCRIBE(GlobalMenuButton, Component) {
    FIELD(m_Type);
    FIELD(m_NoticeMarkObject);
}

void GlobalMenuButton::SetInteractable(bool isActive) {
    if (const auto button = GetObject().Get<Button>()) button->interactable = isActive;
}
