/*
 * Implements the tweens for position, rotation, scale and colour. PlayInitialize records the start
 * value, and SetValue works from that record and not from the present value, so steps do not add
 * up and a run backwards ends exactly where the first one began. The colour tween does this for a
 * list of graphics, which is collected beforehand and not looked up again in each frame.
 */
#include "ui/screens/animation/UITweens.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/screens/MenuUtilityObjects.h"

DESCRIBE(UIMoveAnimation, UIAnimationBase) {
    FIELD_AS("m_ToPosition", ToPosition);
}

DESCRIBE(UIRotationAnimation, UIAnimationBase) {
    FIELD_AS("m_ToRotation", ToRotation);
    FIELD(m_RotationReverse);
}

DESCRIBE(UIScaleAnimation, UIAnimationBase) {
    FIELD_AS("m_ToScale", ToScale);
}

DESCRIBE(UIColorAnimation, UIAnimationBase) {
    // A field with "color" in its name would be read as a colour.
    FIELD_AS("m_Type", ColorType);
}

void UIMoveAnimation::PlayInitialize() {
    m_FromPosition = GetObject().LocalPosition();
}

void UIMoveAnimation::SetValue(float percent) {
    GetObject().SetLocalPosition(Lerp(m_FromPosition, ToPosition, percent));
}

void UIRotationAnimation::PlayInitialize() {
    m_FromRotation = GetObject().LocalEulerAngles();
}

void UIRotationAnimation::SetValue(float percent) {
    // ToRotation is an offset, not an end value: from 30 degrees with a ToRotation of 90, half way
    // gives 75, or -15 with m_RotationReverse.
    GetObject().SetLocalEulerAngles(m_FromRotation + ToRotation * (m_RotationReverse ? -percent : percent));
}

void UIScaleAnimation::PlayInitialize() {
    m_FromScale = GetObject().LocalScale();
}

void UIScaleAnimation::SetValue(float percent) {
    GetObject().SetLocalScale(Lerp(m_FromScale, ToScale, percent));
}

Color UIColorAnimation::GetColorEnd(ColorAnimationType type, Color color) {
    switch (type) {
    case ColorAnimationType::Red: return {1, 0, 0, 1};
    case ColorAnimationType::Green: return {0, 1, 0, 1};
    case ColorAnimationType::Blue: return {0, 0, 1, 1};
    case ColorAnimationType::Black: return Color::Black();
    // The blinking types keep the hue and set an absolute alpha, so HalfBlink leads to 0.5
    // whatever the alpha was before.
    case ColorAnimationType::Blink: return color.WithAlpha(0);
    case ColorAnimationType::HalfBlink: return color.WithAlpha(0.5f);
    case ColorAnimationType::FourFifthsBlink: return color.WithAlpha(0.8f);
    case ColorAnimationType::OneFifthBlink: return color.WithAlpha(0.2f);
    default: return Color::White();
    }
}

void UIColorAnimation::RefreshList() {
    m_Targets.clear();
    for (const auto& graphic : MenuUtility::ImagesAndTexts(GetObject())) {
        // The present colour is stored here too, so that SetValue has a start colour even before
        // the first Play. Graphics added later stay out until the next call.
        m_Targets.push_back({graphic, graphic->color});
    }
}

void UIColorAnimation::PlayInitialize() {
    for (Target& target : m_Targets) {
        // A graphic may have gone since the list was made, so its reference is tested before each
        // use.
        if (target.graphic) target.from = target.graphic->color;
    }
}

void UIColorAnimation::SetValue(float percent) {
    for (const Target& target : m_Targets) {
        if (target.graphic) target.graphic->color = Lerp(target.from, GetColorEnd(ColorType, target.from), percent);
    }
}
