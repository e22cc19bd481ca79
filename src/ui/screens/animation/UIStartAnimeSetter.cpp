/*
 * Hands AnimationName to the Animator on the same object, and does nothing when there is none.
 */
#include "ui/screens/animation/UIStartAnimeSetter.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"

DESCRIBE(UIStartAnimeSetter, Component) {
    FIELD(AnimationName);
}

void UIStartAnimeSetter::Restart() {
    if (const auto animator = GetObject().Get<Animator>()) animator->Play(AnimationName);
}
