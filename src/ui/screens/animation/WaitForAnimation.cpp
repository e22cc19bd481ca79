/*
 * Remembers the name of the layer's state at construction and waits while that state is still
 * current and its normalized time is below 1, which is one full pass. Without an animator the name
 * stays empty, which ends the wait at once.
 */
#include "ui/screens/animation/WaitForAnimation.h"

#include "engine/animation/Animator.h"

WaitForAnimation::WaitForAnimation(Ref<Animator> animator, int layerNo) : m_Animator(animator), m_LayerNo(layerNo) {
    if (animator) m_LastState = animator->StateName(layerNo);
}

bool WaitForAnimation::keepWaiting() const {
    if (!m_Animator || !m_Animator->IsActiveAndEnabled() || m_LastState.empty()) return false;
    return m_Animator->StateName(m_LayerNo) == m_LastState && m_Animator->NormalizedTime(m_LayerNo) < 1;
}
