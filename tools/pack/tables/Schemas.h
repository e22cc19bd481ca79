#pragma once

#include "tools/pack/tables/ColumnRules.h"

namespace pack {

/// What the tool knows of one master table.
struct Schema {
    /// The pack's name without its "master_".
    std::string name;
    /// Reads a row through the game's own record, and writes out all its fields.
    engine::Value (*read)(const Yaml& row);
    std::vector<ColumnRule> rules;
    /// A row without this column is keyed by its number.
    std::string key = "Id";
};

const std::vector<Schema>& Schemas();

} // namespace pack
