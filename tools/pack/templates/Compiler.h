#pragma once

#include "tools/pack/core/Build.h"
#include "tools/pack/core/Palette.h"
#include "tools/pack/templates/Expansion.h"

namespace pack {

/// Writes an expanded template in the form that engine::Template reads. The sprites must have been built, since an
/// image takes its usual size and mode from its sprite.
engine::Value Compile(const Expansion& expansion, const Palette& palette, const Build& build);

} // namespace pack
