/*
 * Reads the loosely typed values of an answer, and keeps its indexes right once unreadable rows
 * have been dropped from a list. TakeIndex reads the sent index, has PlaceAmongTaken move it, and
 * writes it back or removes it. The log functions report what was dropped or kept, and change
 * nothing in the answer.
 */
#include "net/AnswerRows.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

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

std::optional<int64_t> PlaceAmongTaken(int64_t sent, const std::vector<bool>& isKept) {
    // The range tests must stand before isKept[sent], as the vector does not check its subscript.
    if (sent < 0 || std::cmp_greater_equal(sent, isKept.size()) || !isKept[sent]) return std::nullopt;
    // The kept rows before the sent one give its new place: with {true, false, true}, 2 becomes 1,
    // 0 stays 0, and 1 names nothing.
    return std::count(isKept.begin(), isKept.begin() + sent, true);
}

} // namespace AnswerRows

void TakeIndex(engine::Value& answer, std::string_view path, std::string_view key, const std::vector<bool>* isKept) {
    const engine::Value* const given = answer.Find(key);
    if (!given) return;
    const std::optional<int64_t> sent = AnswerRows::WholeNumberOf(*given);
    const std::optional<int64_t> place = sent && isKept ? AnswerRows::PlaceAmongTaken(*sent, *isKept) : std::nullopt;
    if (place) {
        answer.Set(key, *place);
        return;
    }
    // Left in place, the sent number could point at a different row of the shortened list.
    answer.Remove(key);
    LogUnreadIndex(path, key);
}

void LogUnreadIndex(std::string_view path, std::string_view key) {
    engine::Log(engine::LogLevel::Info,
                fmt::format("{}: {} names no row of its list that could be read, and is taken as absent", path, key));
}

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
    // Without a row there are no mended fields to count, so only the loss is logged.
    if (!taken.row) {
        engine::Log(engine::LogLevel::Info, fmt::format("{}: {} could not be read, and is taken as absent", path, key));
        return;
    }
    engine::Log(engine::LogLevel::Info,
                fmt::format("{}: of {}, {} fields that could not be read kept as held", path, key, taken.mended));
}
