/*
 * Plays the named clips that bring a header notice in and take it out, each awaited before the
 * next, on an animator that the caller passes in.
 */
#include "ui/hud/HeaderNoticeMotion.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Waits.h"
#include "ui/screens/MenuUtilityObjects.h"

Routine HeaderNoticeMotion::Appear(Ref<Animator> animator) {
    if (!animator) co_return;
    animator->SetEnabled(true);
    animator->GetObject().SetActive(true);
    co_await NextFrame();
}

Routine HeaderNoticeMotion::SlideIn(Ref<Animator> animator) {
    co_await MenuUtility::PlayAnimation(animator, "Prepare_Close");
    co_await MenuUtility::PlayAnimation(animator, "Open");
}

Routine HeaderNoticeMotion::SlideOut(Ref<Animator> animator, Callback<void()> onGone) {
    if (!animator) co_return;
    animator->GetObject().SetActive(true);
    co_await NextFrame();
    co_await MenuUtility::PlayAnimation(animator, "Close");
    if (onGone) onGone();
    co_await MenuUtility::PlayAnimation(animator, "Prepare_Open");
    // The animator may have gone while the clips or `onGone` ran, so it is tested again before it
    // is switched off.
    if (animator) animator->SetEnabled(false);
}
