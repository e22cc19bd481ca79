#pragma once

#include "foundation/Engine.h"

/// The base of the tweens, which animate one thing about an object without an animator.
class UIAnimationBase : public Component {
public:
    /// Takes the start value from the object and starts the delay. Ignored while it runs.
    void Play(bool reverse = false);
    /// Runs again with the start value that it has, and without a new delay.
    void PlayInit(bool reverse = false);
    void Stop() { m_IsPlay = false; }
    /// Stops a running tween at its start, or where it would have come to rest.
    void StopAndEnd(bool reset);

    bool IsPlay() const { return m_IsPlay; }
    bool IsAuto() const { return m_IsAuto; }
    bool IsReverse() const { return m_IsReverse; }
    void SetAuto(bool isAuto) { m_Auto = isAuto; }
    void SetLoop(bool loop) { m_Loop = loop; }
    void SetReverse(bool reverse) { m_Reverse = reverse; }
    void SetAnimationTime(float time) { m_AnimationTime = time; }

    // In the exponential forms, `to` is the change and not the end value.
    static float EaseLinear(float from, float to, float share) { return Lerp(from, to, share); }
    static float EaseInExpo(float time, float from, float to, float totalTime);
    static float EaseOutExpo(float time, float from, float to, float totalTime);

    void OnCreated() override;
    void Update() override;

    bool IsUnscaledDeltaTime = false;
    /// Called when a run ends and no other follows.
    Callback<void()> FinishedAction;

protected:
    virtual void Initialize() {}
    virtual void PlayInitialize() = 0;
    /// From 0 at the start to 1 at the end.
    virtual void SetValue(float percent) = 0;

private:
    DESCRIBED;

    void EndRun();

    float m_Delay = 0;
    float m_AnimationTime = 1;
    bool m_Loop = false;
    /// Plays by itself in the next frame.
    bool m_Auto = false;
    /// Goes there and back.
    bool m_Reverse = false;

    float m_Time = 0;
    float m_DelayTime = 0;
    bool m_IsAuto = false;
    bool m_IsPlay = false;
    bool m_IsReverse = false;
};
