#pragma once

#include "server/core/Json.h"

#include <filesystem>
#include <map>
#include <string>

namespace server {

/// The master tables, each read from FOLDER/<name>.json when it is first asked for. A row may leave out a field that
/// has its default, so fields are read as row.value("Rarity", 0).
class Tables {
public:
    explicit Tables(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    /// The array of rows of a table such as "master_city". A table that is not there has none.
    const Json& Rows(const std::string& table);
    /// The row with this "Id", or null.
    const Json* Find(const std::string& table, int id);
    /// Like Find, but an unknown id refuses the call.
    const Json& Row(const std::string& table, int id);

    /// The rows of a table, which it then forgets, so that a table read once into records is not kept beside them as
    /// well. A later ask reads it again.
    Json Take(const std::string& table);

    /// Puts other rows in a table's place, for a test.
    void Replace(const std::string& table, Json rows);

private:
    struct Table {
        Json rows;
        std::map<int, const Json*> byId;
    };

    const Table& Load(const std::string& name);

    std::filesystem::path m_Folder;
    std::map<std::string, Table> m_Tables;
};

} // namespace server
