#include "foundation/effects/AnimationEvents.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Describe.h"
#include "engine/util/Strings.h"
#include "foundation/SceneNodeUtil.h"

DESCRIBE(EffectShotAnimationEvent, Component) {
    HANDLER(OnEffectShotAnimationEvent);
    HANDLER(OnDieEffectAnimationEvent);
}

DESCRIBE(AnimationEventReciver, Component) {
    FIELD(m_Event);
    HANDLER(EventAction);
}

DESCRIBE(SpriteSetterAnimationEvent, Component) {
    HANDLER(SetSprite);
    HANDLER(SetSpriteImage);
}

DESCRIBE(AnimatorStateMachineBehaviour, Component) {
    FIELD(state);
}

void SpriteSetterAnimationEvent::SetSprite(const std::string& name) const {
    const std::vector<std::string> parts = Split(name, ":");
    const auto renderer = SceneNodeUtil::ComponentOf<SpriteRenderer>(GetObject().FindChild(parts[0]));
    if (renderer && parts.size() > 1) renderer->SetSprite(parts[1]);
}

void SpriteSetterAnimationEvent::SetSpriteImage(const std::string& name) const {
    if (name.find(':') != std::string::npos) return SetSprite(name);
    if (const auto renderer = GetObject().Get<SpriteRenderer>()) renderer->SetSprite(name);
}

void AnimatorStateMachineBehaviour::OnCreated() {
    const Ref<Animator> animator = GetObject().Get<Animator>();
    animator->stateEntered.Add(this, &AnimatorStateMachineBehaviour::OnStateEnter);
    animator->stateExited.Add(this, &AnimatorStateMachineBehaviour::OnStateExit);
}

void AnimatorStateMachineBehaviour::OnStateEnter(const std::string& entered) {
    if (entered == state) m_isPlaying = true;
}

void AnimatorStateMachineBehaviour::OnStateExit(const std::string& left) {
    if (left != state) return;
    m_isPlaying = false;
    onStateExit();
}
