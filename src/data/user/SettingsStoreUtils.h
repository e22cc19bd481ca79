#pragma once

#include "engine/core/Record.h"
#include "engine/io/SettingsStore.h"

#include <memory>
#include <optional>
#include <vector>

/// Keeps whole records in the stored settings, as JSON text. Nothing here flushes.
namespace SettingsStoreUtils {

/// The stored shape of a dictionary: its values.
template <class Element>
struct StoredArray {
    std::vector<Element> Array;
    FIELDS(Array)
};

engine::SettingsStore& Store();
bool HasObject(std::string_view key);

/// Nothing when the key is absent or its text is damaged.
template <class Record>
std::optional<Record> GetObject(std::string_view key) {
    return engine::FromJson<Record>(Store().GetString(key));
}

/// The record is copied into a value here, and that value is turned into text when the store writes its file.
template <class Record>
void SetObject(std::string_view key, const Record& record) {
    auto value = std::make_shared<const engine::Value>(engine::ToValue(record));
    Store().SetStringMadeLater(key, [value = std::move(value)] { return value->Dump(); });
}

/// For a record made for the store alone, which points at nothing that the game goes on changing: it is kept as it
/// is, and turned into text when the store writes its file, on the thread that writes it. A long list then costs the
/// frame that saves it no more than its copy.
template <class Record>
void SetOwnedObject(std::string_view key, Record record) {
    auto owned = std::make_shared<const Record>(std::move(record));
    Store().SetStringMadeLater(key, [owned = std::move(owned)] { return engine::ToJson(*owned); });
}

} // namespace SettingsStoreUtils
