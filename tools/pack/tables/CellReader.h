#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Record.h"
#include "tools/pack/core/Yaml.h"

namespace pack {

template <class T>
void ReadCell(const Yaml& cell, T& target);

/// A record is a map by field name, or a list in the order of its fields. What is left out keeps its default.
template <engine::Record T>
void ReadRecord(const Yaml& cell, T& record) {
    if (cell.IsList()) {
        size_t index = 0;
        record.VisitFields([&](std::string_view, auto& field) {
            if (index < cell.Items().size()) ReadCell(cell.Items()[index++], field);
        });
        if (index < cell.Items().size()) cell.Fail("the list has more values than its record has fields");
        return;
    }
    for (const Yaml::Entry& entry : cell.Entries()) {
        bool isKnown = false;
        record.VisitFields([&](std::string_view name, auto& field) {
            if (name != entry.key) return;
            isKnown = true;
            ReadCell(entry.value, field);
        });
        if (!isKnown) throw ContentError(entry.origin, "unknown column '" + entry.key + "'");
    }
}

/// A list that starts with entries, such as a mission's rewards, keeps those that the cell does not fill.
template <class List>
void ReadList(const Yaml& cell, List& list) {
    const std::vector<Yaml>& items = cell.Items();
    if constexpr (requires { list.resize(0); }) list.resize(std::max(list.size(), items.size()));
    if (items.size() > list.size()) cell.Fail(fmt::format("the list may have {} values at most", list.size()));
    for (size_t index = 0; index < items.size(); ++index)
        ReadCell(items[index], list[index]);
}

template <class Enum>
Enum ReadEnumerator(const std::string& name, const Origin& origin) {
    if (const auto value = engine::ParseEnum<Enum>(name)) return *value;
    throw ContentError(origin, "'" + name + "' is not one of the names that this column takes");
}

/// Reads a cell of a table into a field of the game's record. Unlike the game, it refuses what does not fit.
template <class T>
void ReadCell(const Yaml& cell, T& target) {
    if (cell.IsNull()) return;
    if constexpr (engine::Record<T>) {
        ReadRecord(cell, target);
    } else if constexpr (std::is_enum_v<T>) {
        target = ReadEnumerator<T>(cell.Text(), cell.Where());
    } else if constexpr (std::is_same_v<T, bool>) {
        target = cell.Bool();
    } else if constexpr (std::is_same_v<T, int>) {
        target = cell.Int();
    } else if constexpr (std::is_same_v<T, float>) {
        target = cell.Float();
    } else if constexpr (std::is_same_v<T, std::string>) {
        target = cell.Text();
    } else {
        ReadList(cell, target);
    }
}

} // namespace pack
