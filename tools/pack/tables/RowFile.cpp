/*
 * Flattens the blocks of a table's file into one list of rows, naming the cells of plain lists by
 * their block's columns and laying each row over its block's defaults.
 */
#include "tools/pack/tables/RowFile.h"

namespace pack {
namespace {

Yaml NameCells(const Yaml& row, const std::vector<Yaml>& columns) {
    const std::vector<Yaml>& cells = row.Items();
    if (cells.size() != columns.size())
        row.Fail(fmt::format("the row has {} cells for {} columns", cells.size(), columns.size()));

    std::vector<Yaml::Entry> entries;
    for (size_t index = 0; index < cells.size(); ++index)
        entries.push_back({columns[index].Text(), cells[index], columns[index].Where()});
    return Yaml::Map(std::move(entries), row.Where());
}

} // namespace

std::vector<Yaml> RowsOf(const Yaml& file) {
    std::vector<Yaml> rows;
    for (const Yaml& block : file.OneOrMany()) {
        block.AllowOnly({"defaults", "columns", "rows"});
        for (const Yaml& row : block["rows"].Items()) {
            const Yaml cells = row.IsList() ? NameCells(row, block["columns"].Items()) : row;
            // The row's own cells win over the defaults. The map is built anew so that it carries
            // the place of the row.
            rows.push_back(Yaml::Map(block["defaults"].With(cells).Entries(), row.Where()));
        }
    }
    return rows;
}

} // namespace pack
