#pragma once

#include "foundation/Engine.h"

class IFade;

/// Moves the coverage of the fade graphic on its object over time. A new fade takes over from one that is running,
/// whose action is still called when its time is up.
class TimedFade : public Component {
public:
    /// From 0, clear, to 1, covered. Setting it does not redraw.
    float FadeRange() const { return m_FadeRange; }
    void SetFadeRange(float range) { m_FadeRange = range; }
    bool IsFade() const { return m_IsFade; }

    Color BaseColor() const;
    /// The alpha is kept.
    void SetFadeColor(Color color);

    /// Covers the screen. The handle may be awaited.
    RoutineHandle FadeOut(float time = 1) { return FadeOutAction(time, {}); }
    RoutineHandle FadeOutAction(float time, Callback<void()> action);
    RoutineHandle FadeIn(float time = 1) { return FadeInAction(time, {}); }
    RoutineHandle FadeInAction(float time, Callback<void()> action);

    void OnCreated() override;
    void OnDisabled() override { m_IsFade = false; }

protected:
    /// The coverage from which a fade towards `target` starts.
    virtual float StartRange(float target) const = 0;

private:
    DESCRIBED;

    /// Towards clear, and towards covered.
    Routine FadeinCoroutine(float time, Callback<void()> action) { return Fade(0, time, std::move(action)); }
    Routine FadeoutCoroutine(float time, Callback<void()> action) { return Fade(1, time, std::move(action)); }
    Routine Fade(float target, float time, Callback<void()> action);
    void Draw(float range);
    IFade& Layer() const;

    float m_FadeRange = 1;
    bool m_IsFade = false;
    int m_LatestFade = 0;
};
