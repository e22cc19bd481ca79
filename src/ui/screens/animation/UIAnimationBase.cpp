/*
 * Runs the clock of a tween and hands its progress to SetValue, which a derived class turns into a
 * visible change. Play lets that class note its start value, then Update uses up the delay before
 * it counts the animation time. At the end of a run, EndRun starts the way back or the next loop,
 * or else stops and calls FinishedAction.
 */
#include "ui/screens/animation/UIAnimationBase.h"

#include "engine/scene/Describe.h"

DESCRIBE(UIAnimationBase, Component) {
    FIELD(m_Delay);
    FIELD(m_AnimationTime);
    FIELD(m_Loop);
    FIELD(m_Auto);
    FIELD(m_Reverse);
    FIELD(IsUnscaledDeltaTime);
}

namespace {

/// How many times an exponential ease doubles on its way.
constexpr float Doublings = 10;

} // namespace

void UIAnimationBase::OnCreated() {
    Initialize();
    // Update clears m_Auto when it plays, so IsAuto answers from this copy.
    m_IsAuto = m_Auto;
}

void UIAnimationBase::Play(bool reverse) {
    if (m_IsPlay) return;
    m_DelayTime = 0;
    PlayInit(reverse);
    PlayInitialize();
}

void UIAnimationBase::PlayInit(bool reverse) {
    m_IsPlay = true;
    m_Time = 0;
    m_IsReverse = reverse;
}

void UIAnimationBase::StopAndEnd(bool reset) {
    // A tween that goes there and back comes to rest at its start, so it ends on 0 even without
    // reset.
    if (std::exchange(m_IsPlay, false)) SetValue(reset || m_Reverse ? 0 : 1);
}

void UIAnimationBase::Update() {
    if (std::exchange(m_Auto, false)) Play();
    if (!m_IsPlay) return;

    const float elapsed = IsUnscaledDeltaTime ? Time::UnscaledDelta() : Time::Delta();
    if (m_DelayTime < m_Delay) {
        m_DelayTime += elapsed;
        return;
    }
    m_Time += elapsed;
    const bool isOver = m_Time >= m_AnimationTime;
    // An animation time of 0 is over at once and never reaches the division.
    const float progress = isOver ? 1 : m_Time / m_AnimationTime;
    SetValue(m_IsReverse ? 1 - progress : progress);
    if (isOver) EndRun();
}

void UIAnimationBase::EndRun() {
    if (m_Reverse && !m_IsReverse) return PlayInit(true);
    if (m_Loop) return PlayInit(false);
    m_IsPlay = false;
    FinishedAction();
}

float UIAnimationBase::EaseInExpo(float time, float from, float to, float totalTime) {
    // At time 0 the power is 1/1024, so the curve starts a trace beyond from and meets from + to
    // exactly at totalTime.
    return from + to * std::exp2(Doublings * (time / totalTime - 1));
}

float UIAnimationBase::EaseOutExpo(float time, float from, float to, float totalTime) {
    return from + to * (1 - std::exp2(-Doublings * time / totalTime));
}
