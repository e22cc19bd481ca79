#pragma once

#include "tools/pack/core/Yaml.h"

namespace pack {

/// The rows of a table's file, each as a map from column to cell. The file is one block or a list of blocks; a block
/// has `rows`, and may have `defaults` for all of them and `columns`, which lets a row be a plain list.
std::vector<Yaml> RowsOf(const Yaml& file);

} // namespace pack
