#pragma once

#include "tools/pack/core/Files.h"

namespace pack {

/// Writes a PNG that shows every sprite of one art folder above its name.
void WriteContactSheet(const Path& content, const Path& folder, const Path& png);

} // namespace pack
