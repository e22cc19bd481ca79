#pragma once

#include "tools/pack/art/Picture.h"
#include "tools/pack/core/Yaml.h"

namespace pack {

/// The glyph of the colour emoji font for a hexadecimal code point, centred in a square.
Picture DrawEmoji(const Yaml& codePoint);

} // namespace pack
