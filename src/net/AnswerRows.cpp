#include "net/AnswerRows.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace AnswerRows {

std::optional<int64_t> WholeNumberOf(const engine::Value& value) {
    if (value.IsString()) return engine::detail::ReadInteger(value);
    if (!value.IsInteger()) return std::nullopt;
    return value.AsInt64();
}

bool IsNumber(const engine::Value& value) {
    return value.IsNumber() || engine::detail::ReadReal(value).has_value();
}

// Peers send a flag as a number too.
bool IsFlag(const engine::Value& value) {
    return value.IsBool() || WholeNumberOf(value).has_value();
}

// Peers send a number where text is meant too.
bool IsText(const engine::Value& value) {
    return value.IsString() || value.IsNumber();
}

} // namespace AnswerRows

void LogDamagedRows(std::string_view path, std::string_view key, const AnswerRows::ListTaken& list) {
    engine::Log(engine::LogLevel::Info,
                fmt::format("{}: of {}, {} rows that could not be read left out, {} fields that could not "
                            "be read kept as held",
                            path, key, list.leftOut, list.mended));
}

void LogUnreadHeldKey(std::string_view path, std::string_view key) {
    engine::Log(engine::LogLevel::Info,
                fmt::format("{}: {} could not be read, and what the device holds of it is kept", path, key));
}

void LogDamagedRecord(std::string_view path, std::string_view key, const AnswerRows::RowTaken& taken) {
    if (!taken.row) {
        engine::Log(engine::LogLevel::Info, fmt::format("{}: {} could not be read, and is taken as absent", path, key));
        return;
    }
    engine::Log(engine::LogLevel::Info,
                fmt::format("{}: of {}, {} fields that could not be read kept as held", path, key, taken.mended));
}
