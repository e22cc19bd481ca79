/*
 * Gives the graphics of its object a colour from the table of UIBaseColorManager and leaves their
 * alpha as it is. Update tries again in each frame until UpdateColorBase has applied a colour,
 * because the manager or the define may not be there yet. After that a plain colour is left alone,
 * while an animated one moves on through Rainbow in each frame.
 */
#include "ui/screens/setters/UIBaseColorSetter.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Graphic.h"
#include "foundation/DebugCommon.h"
#include "ui/screens/MenuUtilityObjects.h"

DESCRIBE(UIBaseColorSetter, Component) {
    FIELD(IsChildSet);
    FIELD_AS("m_Type", m_ColorType);
    FIELD_AS("m_StepTime", m_ColorAnimeColorChangeTime);
}

namespace {

constexpr std::array Rainbow{Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color::White()};

} // namespace

void UIBaseColorSetter::Update() {
    if (!m_IsInitialize) UpdateColor();
    if (m_IsAnimated) UpdateColorAnimation();
}

void UIBaseColorSetter::SetColorType(ColorType type) {
    m_ColorType = type;
    UpdateColor();
}

void UIBaseColorSetter::UpdateColor() {
    if (!UIBaseColorManager::isExist() || m_ColorType == ColorType::None) return;
    const auto define = UIBaseColorManager::Instance()->GetBaseColorDefine(m_ColorType);
    if (!define) return DebugCommon::LogError("UpdateColor none =" + EnumName(m_ColorType));

    m_IsAnimated = define->m_ColorAnimationType != UIBaseColorManager::ColorAnimationType::None;
    if (!m_IsAnimated) return UpdateColorBase(define->m_Color);
    // A full timer makes the call below take the next colour at once instead of waiting for a
    // whole step.
    m_ColorAnimeTimer = m_ColorAnimeColorChangeTime;
    UpdateColorAnimation();
}

void UIBaseColorSetter::UpdateColorAnimation() {
    m_ColorAnimeTimer += Time::UnscaledDelta();
    if (m_ColorAnimeTimer >= m_ColorAnimeColorChangeTime) {
        // The colour just reached becomes the start of the next step, so the blend goes on without
        // a jump.
        m_ColorAnimeBaseColor = std::exchange(m_ColorAnimeNextColor, Rainbow[m_ColorAnimePhase]);
        // The phase runs 0, 1, 2 and back to 0.
        m_ColorAnimePhase = (m_ColorAnimePhase + 1) % Rainbow.size();
        m_ColorAnimeTimer = 0;
    }
    // With a step time of 2 and the timer at 0.5, the blend is a quarter of the way to the next
    // colour.
    const float share = m_ColorAnimeTimer / m_ColorAnimeColorChangeTime;
    UpdateColorBase(Lerp(m_ColorAnimeBaseColor, m_ColorAnimeNextColor, share));
}

void UIBaseColorSetter::UpdateColorBase(Color color) {
    for (const auto& graphic : MenuUtility::ImagesAndTexts(GetObject())) {
        // Without IsChildSet only graphics on this very object are coloured, though the search
        // returns those below it too.
        if (IsChildSet || &graphic->GetObject() == &GetObject()) graphic->color = color.WithAlpha(graphic->color.a);
    }
    m_IsInitialize = true;
}
