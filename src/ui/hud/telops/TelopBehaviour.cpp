/*
 * Starts a telop's animation and reports whether it still runs. Without an argument,
 * SetAnimationPlay plays a named state on the one animator found at creation. With a number, it
 * uses the same name as an integer parameter and sets it on all animators below the object,
 * through the TelopTransition functions, which work on any root.
 */
#include "ui/hud/telops/TelopBehaviour.h"

#include "engine/scene/Describe.h"
#include "foundation/effects/AnimatorUtil.h"

DESCRIBE(TelopBehaviour, Component) {
    FIELD(m_ParameterName);
    FIELD(m_ParameterInt);
}

DESCRIBE(TelopMissionOccured, TelopBehaviour) {}

void TelopBehaviour::OnCreated() {
    m_StateMachine = GetObject().GetInChildren<Animator>();
}

void TelopBehaviour::SetAnimationPlay() {
    if (m_StateMachine) m_StateMachine->Play(m_ParameterName);
}

void TelopBehaviour::SetAnimationPlay(int parameterInt) {
    if (!m_StateMachine) return;
    m_ParameterInt = parameterInt;
    TelopTransition::TelopAnimationPlay(GetObject(), m_ParameterName, m_ParameterInt);
}

bool TelopBehaviour::IsAnimationPlay() const {
    return !m_StateMachine || TelopTransition::IsTelopAnimationPlay(GetObject());
}

void TelopTransition::TelopAnimationPlay(const Ref<Object>& root, std::string_view parameterName, int parameterInt) {
    if (!root) return;
    for (const auto& animator : root->GetAllInChildren<Animator>()) {
        // An empty name falls back to "Open", which differs from the "AnimState" that
        // TelopBehaviour starts with.
        animator->SetInteger(parameterName.empty() ? m_DefaultParameterName : parameterName, parameterInt);
    }
}

bool TelopTransition::IsTelopAnimationPlay(const Ref<Object>& root) {
    // One animator that is in transition or short of its end keeps the telop playing. A null root,
    // or one without animators, counts as finished here, unlike in TelopBehaviour.
    return root && std::ranges::any_of(root->GetAllInChildren<Animator>(), [](const Ref<Animator>& animator) {
               return AnimatorUtil::IsAnimationInTransition(animator) || !AnimatorUtil::IsAnimationEnd(animator);
           });
}
