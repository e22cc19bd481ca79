/*
 * Switches a button between its normal and its disabled look. OnCreated hooks the two display
 * methods to the callbacks of the MultiButton and remembers the original sprite and outline, which
 * EnableDisplay later puts back. Both methods end in Tint, which colours the button's own image
 * and text and the listed extras.
 */
#include "ui/widgets/ButtonStateDisplay.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ui/widgets/MultiButton.h"

DESCRIBE(ButtonStateDisplay, Component) {
    FIELD(EnableTextColor);
    FIELD(DisableTextColor);
    FIELD(EnableImageColor);
    FIELD(DisableImageColor);
    FIELD(m_TargetTextList);
    FIELD(m_TargetImageList);
}

namespace {

constexpr Color DisabledOutline{0.42f, 0.39f, 0.37f, 1};

/// The tint of a colour in which half brightness changes nothing.
Color TintOf(std::string_view colorText) {
    // Text that cannot be parsed counts as white, which leaves the picture unchanged.
    const Color color = Color::Parse(colorText).value_or(Color::White());
    // Doubling makes half brightness the neutral value: 80 in hex is about 0.502 and is capped at
    // 1, while 60 in hex is about 0.376 and becomes about 0.753. Alpha is passed on as it is.
    const auto doubled = [](float channel) { return std::min(channel * 2, 1.0f); };
    return {doubled(color.r), doubled(color.g), doubled(color.b), color.a};
}

} // namespace

void ButtonStateDisplay::OnCreated() {
    const auto button = GetObject().Get<MultiButton>();
    // Without a MultiButton nothing is hooked up, and the image and text members stay empty, which
    // the display methods allow for.
    if (!button) return;
    button->onEnableAction = {this, &ButtonStateDisplay::EnableDisplay};
    button->onDisableAction = {this, &ButtonStateDisplay::DisableDisplay};

    m_ButtonImage = button->GetImage();
    m_Text = GetObject().GetInChildren<Text>();
    // The originals must be stored before DisableDisplay runs below, or the grey sprite and
    // outline would be kept as the normal look.
    if (m_ButtonImage) m_DefaultSprite = m_ButtonImage->sprite;
    if (m_Text) m_DefaultOutlineColor = m_Text->outlineColor;
    // A button that is already off will not report a switch now, so its look is set here.
    if (!button->IsEnabled()) DisableDisplay();
}

void ButtonStateDisplay::EnableDisplay() {
    if (m_ButtonImage) m_ButtonImage->sprite = m_DefaultSprite;
    if (m_Text) m_Text->outlineColor = m_DefaultOutlineColor;
    SwitchAnimator(true);
    Tint(m_SetupParam.EnableButtonColor16, EnableTextColor, EnableImageColor);
}

void ButtonStateDisplay::DisableDisplay() {
    // The button also reports that its object is hidden or destroyed, which needs no other look.
    const auto button = GetObject().Get<MultiButton>();
    if (button && button->IsEnabled() && !button->IsActiveAndEnabled()) return;

    if (m_ButtonImage) m_ButtonImage->SetSprite(m_SetupParam.DisableButtonName);
    if (m_Text) m_Text->outlineColor = DisabledOutline;
    SwitchAnimator(false);
    Tint(m_SetupParam.DisableButtonColor16, DisableTextColor, DisableImageColor);
}

void ButtonStateDisplay::SwitchAnimator(bool isOn) {
    if (const auto animator = GetObject().Get<Animator>()) animator->SetEnabled(isOn);
}

void ButtonStateDisplay::Tint(std::string_view faceColor, Color textColor, Color imageColor) {
    if (m_ButtonImage) m_ButtonImage->color = TintOf(faceColor);
    if (m_Text) m_Text->color = textColor;
    // Empty entries in either list are skipped, so a list may have gaps.
    for (const auto& text : m_TargetTextList) {
        if (text) text->color = textColor;
    }
    for (const auto& image : m_TargetImageList) {
        if (image) image->color = imageColor;
    }
}
