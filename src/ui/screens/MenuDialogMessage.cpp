/*
 * Moves a message dialog over an object that the opener chose, and lengthens its window to hold
 * the text. Resize measures the description as it stands, so a font size from SetMessageStyle
 * counts only when it was set before.
 */
#include "ui/screens/MenuDialogMessage.h"

#include "engine/scene/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(MenuDialogMessage, MenuDialogBase) {
    OPTIONAL_FIELD(m_WindowBackground);
    OPTIONAL_FIELD(m_DefaultMessageRange);
}

namespace {

/// Moves `dialog` to where `place` appears on the screen. The two are usually on different canvases.
void MoveOver(Object& dialog, const Object& place) {
    const Canvas* from = Canvas::RootOf(place);
    const Canvas* to = Canvas::RootOf(dialog);
    if (!from || !to) return;
    // The screen is the common ground: one canvas's matrix projects the place, and the inverse of
    // the other's takes it back.
    const Vec4 onScreen = from->WorldToScreen() * Vec4(place.WorldPosition(), 1);
    const Vec4 inWorld = glm::inverse(to->WorldToScreen()) * onScreen;
    // Keeps the dialog's own depth.
    dialog.SetWorldPosition({Vec2(inWorld) / inWorld.w, dialog.WorldPosition().z});
}

} // namespace

void MenuDialogMessage::SetMessageStyle(int fontSize, const Ref<Object>& place) {
    if (m_DescriptionText) m_DescriptionText->size = static_cast<float>(fontSize);
    if (place) MoveOver(GetObject(), *place);
}

void MenuDialogMessage::Resize() {
    if (!m_WindowBackground || !m_DefaultMessageRange || !m_DescriptionText) return;
    // Text 180 high in a range of 120 adds 60.
    const float excess = m_DescriptionText->PreferredHeight() - m_DefaultMessageRange->Height();
    if (excess > 0) m_WindowBackground->SetHeight(m_WindowBackground->Height() + excess);
}
