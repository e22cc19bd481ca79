/*
 * Runs each fade as a coroutine that draws a coverage once per frame until its time is up.
 * m_LatestFade numbers the fades: an older one stops drawing when a newer one begins, but runs on
 * to call its action. Draw stores the coverage as it draws it, so a later fade can start from
 * there.
 */
#include "ui/screens/fade/TimedFade.h"

#include "engine/scene/Describe.h"
#include "ui/screens/fade/IFade.h"

DESCRIBE(TimedFade, Component) {
    FIELD(m_FadeRange);
    HANDLER(FadeIn);
    HANDLER(FadeOut);
}

void TimedFade::OnCreated() {
    Draw(m_FadeRange);
}

Color TimedFade::BaseColor() const {
    return Layer().BaseColor();
}

void TimedFade::SetFadeColor(Color color) {
    Layer().SetBaseColor(color);
}

RoutineHandle TimedFade::FadeOutAction(float time, Callback<void()> action) {
    return StartRoutine(FadeoutCoroutine(time, std::move(action)));
}

RoutineHandle TimedFade::FadeInAction(float time, Callback<void()> action) {
    return StartRoutine(FadeinCoroutine(time, std::move(action)));
}

Routine TimedFade::Fade(float target, float time, Callback<void()> action) {
    const int number = ++m_LatestFade;
    const float start = StartRange(target);
    // The time is meant for the full range: from 0.5 to 1 with a time of 2, the fade lasts 1
    // second.
    const float duration = time * std::abs(target - start);
    const double end = Time::Now() + duration;

    m_IsFade = true;
    while (Time::Now() < end) {
        // The share is the time left, so it falls from 1 to 0: with a quarter left on the way from
        // 0 to 1, the coverage is 0.75. A duration of 0 skips the loop and its division.
        if (number == m_LatestFade) Draw(Lerp(target, start, static_cast<float>(end - Time::Now()) / duration));
        co_await NextFrame();
    }
    if (number == m_LatestFade) {
        Draw(target);
        m_IsFade = false;
    }
    action();
}

void TimedFade::Draw(float range) {
    m_FadeRange = range;
    Layer().UpdateMaskRange(range);
}

IFade& TimedFade::Layer() const {
    return *GetObject().Get<IFade>();
}
