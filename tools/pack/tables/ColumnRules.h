#pragma once

#include "data/master/TextCategory.h"
#include "tools/pack/core/Yaml.h"

#include <functional>

namespace pack {

class Catalogue;

/// What a column means beyond its field's type. A rule has either step, or both.
struct ColumnRule {
    /// Turns a short form that the writer may use into what the record holds.
    std::function<Yaml(const Yaml& row, Catalogue&)> expand;
    /// Notes what the finished row refers to.
    std::function<void(const engine::Value& row, const Origin&, Catalogue&)> check;
};

/// In these, `path` is a column, or "column.field" for the records in a list. An id of 0 or less refers to nothing.
namespace rules {

/// A text id. The words may stand in its place, and are then filed under the row's id.
ColumnRule Text(std::string column, MasterData::TextCategory category);
/// A column that the record lacks, for the text that the game looks up by the row's id.
ColumnRule Words(std::string column, MasterData::TextCategory category);
/// The same for a talk line, whose text category follows from its own. The line must have a text.
ColumnRule TalkWords(std::string column);
/// A serial day number, which may be written as a date.
ColumnRule SerialDay(std::string column);
/// A list that may be written as a map. `indexOf` gives the place of a key.
ColumnRule Indexed(std::string column, size_t (*indexOf)(const Yaml::Entry&));
ColumnRule RowOf(std::string path, std::string table);
/// The id of something that a player can hold.
ColumnRule Item(std::string path);
/// An id that is checked only when it lies in the range of a table.
ColumnRule AnyId(std::string path);

} // namespace rules
} // namespace pack
