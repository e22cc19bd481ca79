/*
 * Wraps a button, its sprite selector and two optional objects, so that a tab row can paint and
 * mark its tabs without knowing how they are built. Initialize must come first, as it finds or
 * adds the button and the selector and stores the row's callback. A tap reaches that callback
 * through a listener on the button, and ClickColorChangeAction calls it directly.
 */
#include "ui/hud/MenuTab.h"

#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "ui/widgets/ImageSelector.h"

namespace {

Color ColorOf(const Ref<Graphic>& graphic) {
    // A part that the tab does not have reads as opaque white, so callers need no test of their
    // own.
    return graphic ? graphic->color : Color{1, 1, 1, 1};
}

} // namespace

DESCRIBE(MenuTab, Component) {
    FIELD(m_UseButtonAction);
    FIELD(m_NoticeAutoOff);
    OPTIONAL_FIELD(m_NoticeObject);
    OPTIONAL_FIELD(m_TabMarkObject);
}

void MenuTab::Initialize(const QMLib::Spritesheet& spritesheet, TabAction clickCallback) {
    m_TabButton = GetObject().GetOrAdd<Button>();
    m_ImageSelector = GetObject().GetOrAdd<QMLib::ImageSelector>();
    m_ImageSelector->spritesheet = spritesheet;
    SetHaveNotice(false);
    // The listener takes a copy of the callback, so this has to come before the move below.
    if (m_UseButtonAction) SetColorAction(clickCallback);
    m_ColorChangeCallback = std::move(clickCallback);
    m_IsInteractive = true;
}

void MenuTab::ClickAction() {
    // Until Initialize has run the flag is false, so an earlier call does nothing.
    if (m_IsInteractive && m_TabButton) m_TabButton->click();
}

void MenuTab::SetColorAction(TabAction action) {
    // The listener hands over this tab, which lets one action serve a whole row.
    if (m_TabButton) m_TabButton->click.Add(this, [this, action] { action(this); });
}

bool MenuTab::HaveNotice() const {
    return m_NoticeObject && m_NoticeObject->IsActiveSelf();
}

void MenuTab::SetHaveNotice(bool isShown) {
    if (m_NoticeObject) m_NoticeObject->SetActive(isShown);
}

Color MenuTab::TabColor() const {
    return ColorOf(Face());
}

void MenuTab::SetTabColor(Color color) {
    if (const auto face = Face()) face->color = color;
}

Color MenuTab::TabMarkColor() const {
    return ColorOf(Mark());
}

void MenuTab::SetTabMarkColor(Color color) {
    if (const auto mark = Mark()) mark->color = color;
}

void MenuTab::SetTabImage(std::string_view spriteName) {
    if (m_ImageSelector) m_ImageSelector->Apply(spriteName);
}

Ref<Graphic> MenuTab::Face() const {
    return m_TabButton ? m_TabButton->GetImage() : Ref<Image>();
}

Ref<Graphic> MenuTab::Mark() const {
    return m_TabMarkObject ? m_TabMarkObject->Get<Graphic>() : Ref<Graphic>();
}
