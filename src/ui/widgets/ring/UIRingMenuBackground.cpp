/*
 * Fades the backdrop image over FadeSeconds on a timer that Update advances; Show and Hide only
 * pick the direction and restart it.
 */
#include "ui/widgets/ring/UIRingMenuBackground.h"

#include "engine/scene/Describe.h"

DESCRIBE(UIRingMenuBackground, Component) {}

namespace {

constexpr float FadeSeconds = 0.3f;

} // namespace

void UIRingMenuBackground::OnCreated() {
    // Read before the alpha is cleared, because both fades scale this color's alpha.
    m_BackgroundInitColor = Backdrop().color;
    Backdrop().SetAlpha(0);
}

void UIRingMenuBackground::Show() {
    GetObject().SetActive(true);
    Backdrop().SetAlpha(0);
    m_State = State::Show;
    m_BackgroundFadeAnimeTimer = 0;
}

void UIRingMenuBackground::Hide() {
    m_State = State::Hide;
    m_BackgroundFadeAnimeTimer = 0;
}

void UIRingMenuBackground::Update() {
    if (m_State == State::Wait) return;
    m_BackgroundFadeAnimeTimer += Time::Delta();
    const float share = m_BackgroundFadeAnimeTimer / FadeSeconds;
    if (share < 1) return Backdrop().SetAlpha(m_BackgroundInitColor.a * (m_State == State::Show ? share : 1 - share));

    Backdrop().color = m_BackgroundInitColor;
    // The object stays active until its fade-out ends, as Update drives the fade.
    if (std::exchange(m_State, State::Wait) == State::Hide) GetObject().SetActive(false);
}
