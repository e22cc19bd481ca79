#pragma once

#include "data/master/MasterDictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Record.h"

#include <optional>
#include <string>

namespace MasterData {

/// A master table as it travels in its pack: the rows in their order.
template <class T>
struct MasterDataEntry {
    using Row = T;

    std::vector<Row> DataList;
    FIELDS(DataList)

    void SetData(std::vector<Row> rows) { DataList = std::move(rows); }

    /// Keys the rows by their Id or, if they have none, by their number from 1. Of two with one key the first wins.
    MasterDictionary<Row> ToDictionary() const {
        MasterDictionary<Row> dictionary;
        int rowNumber = 0;
        for (const Row& row : DataList) {
            int key = ++rowNumber;
            if constexpr (requires { row.Id; }) key = row.Id;
            if (dictionary.Add(key, row)) continue;
            engine::Log(engine::LogLevel::Error, "Already exists! ID:" + std::to_string(key));
        }
        return dictionary;
    }

protected:
    /// Gives nothing when two rows share a key.
    std::optional<MasterDictionary<Row>> ToDictionaryBy(int Row::* key) const {
        MasterDictionary<Row> dictionary;
        for (const Row& row : DataList) {
            if (!dictionary.Add(row.*key, row)) return std::nullopt;
        }
        return dictionary;
    }
};

} // namespace MasterData
