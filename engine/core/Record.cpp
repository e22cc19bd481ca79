/*
 * Splits a record's field list into keys and reads loosely typed values for the record templates.
 * Text that is not a number through to its last character gives nullopt, which leaves the caller's
 * field as it was.
 */
#include "engine/core/Record.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace engine::detail {
namespace {

template <class Number>
std::optional<Number> ParseWhole(const std::string& text) {
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

} // namespace

std::string_view TakeKey(std::string_view& names) {
    std::string_view key = names.substr(0, names.find(','));
    // Drops the comma too; min covers the last name, which has none. The list "a, b_" gives "a",
    // then "b".
    names.remove_prefix(std::min(names.size(), key.size() + 1));
    if (key.starts_with(' ')) key.remove_prefix(1);
    if (key.ends_with('_')) key.remove_suffix(1);
    return key;
}

std::optional<int64_t> ReadInteger(const Value& value) {
    constexpr int64_t Unreadable = INT64_MIN;
    if (value.IsBool()) return value.AsBool();
    if (value.IsString()) return ParseWhole<int64_t>(value.AsString());
    const int64_t number = value.AsInt64(Unreadable);
    if (number == Unreadable) return std::nullopt;
    return number;
}

std::optional<double> ReadReal(const Value& value) {
    if (value.IsNumber()) return value.AsDouble();
    const auto number = ParseWhole<double>(value.AsString());
    // from_chars also accepts "inf" and "nan", which JSON cannot express as numbers.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

void ReadBool(const Value& value, bool& target) {
    if (const auto number = ReadInteger(value)) target = *number != 0;
}

void ReadString(const Value& value, std::string& target) {
    if (value.IsString()) target = value.AsString();
    if (value.IsNumber()) target = value.Dump();
}

double Widen(float number) {
    // A plain cast would turn 0.1f into 0.10000000149011612; going through its shortest text gives
    // 0.1.
    return ParseWhole<double>(fmt::format("{}", number)).value_or(number);
}

} // namespace engine::detail
