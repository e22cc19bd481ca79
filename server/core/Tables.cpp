/*
 * Reads tables lazily and indexes their rows by id. Load is the way in for every lookup, and
 * Replace builds the index both for files and for rows handed in.
 */
#include "server/core/Tables.h"

#include "server/core/Refusal.h"

#include <fstream>

namespace server {

const Json& Tables::Rows(const std::string& table) {
    return Load(table).rows;
}

const Json* Tables::Find(const std::string& table, int id) {
    const auto& byId = Load(table).byId;
    const auto found = byId.find(id);
    return found != byId.end() ? found->second : nullptr;
}

const Json& Tables::Row(const std::string& table, int id) {
    const Json* const row = Find(table, id);
    if (!row) Refuse();
    return *row;
}

Json Tables::Take(const std::string& table) {
    Load(table);
    // The node leaves the map with its index, so references got earlier from Rows end here.
    return std::move(m_Tables.extract(table).mapped().rows);
}

void Tables::Replace(const std::string& table, Json rows) {
    if (!rows.is_array()) throw std::runtime_error("the table " + table + " is not a list of rows");
    // The index points into the rows, so it is built only after they have reached their final
    // place in the map.
    Table& replaced = m_Tables[table] = {.rows = std::move(rows)};
    for (const Json& row : replaced.rows) {
        // Rows without an Id can be reached only through Rows. If an Id is repeated, the first row
        // keeps it.
        if (row.contains("Id")) replaced.byId.emplace(row.at("Id").get<int>(), &row);
    }
}

const Tables::Table& Tables::Load(const std::string& name) {
    if (!m_Tables.contains(name)) {
        std::ifstream file(m_Folder / (name + ".json"));
        // A file that cannot be opened counts as an empty table. One that does not parse gives a
        // discarded value, which is no array, so Replace throws.
        Replace(name, file ? Json::parse(file, nullptr, false) : Json::array());
    }
    return m_Tables.at(name);
}

} // namespace server
