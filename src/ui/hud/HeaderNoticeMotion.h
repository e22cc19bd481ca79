#pragma once

#include "foundation/Engine.h"

namespace engine {
class Animator;
} // namespace engine

/// The motions that the header's notices share. Each ends at once without an animator.
namespace HeaderNoticeMotion {

/// Enables the animator, shows its object and lets a frame pass.
Routine Appear(Ref<Animator> animator);
/// From the resting state before an opening, in.
Routine SlideIn(Ref<Animator> animator);
/// Out, to the resting state before an opening; `onGone` runs between the two.
Routine SlideOut(Ref<Animator> animator, Callback<void()> onGone = {});

} // namespace HeaderNoticeMotion
