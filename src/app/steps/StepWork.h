#pragma once

#include "foundation/Engine.h"

/// What the steps of several scenes do alike.
namespace StepWork {

constexpr float FadeSeconds = 0.5f;

/// The sound settings and the built-in sounds.
Routine LoadTitleSounds();
/// Hides the loading indicator and the tips, which the scene loader may have left up.
void HideLoading();
Routine FadeToBlack();

} // namespace StepWork
