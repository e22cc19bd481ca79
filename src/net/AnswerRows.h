#pragma once

#include "engine/core/Record.h"

#include <optional>
#include <string_view>
#include <utility>

/// Whether the rows of a list in an answer can be taken as they came. A row is damaged when it carries a value of the
/// wrong type for its field. A row whose record says `IsSentWhole`, one that names and counts what the player owns, is
/// damaged as well when it lacks one of its keys or carries a whole number below zero; other rows may leave keys out,
/// which keep their defaults, and some of their numbers mean something below zero, as an effect that lasts. Such a
/// list is as unusable as an absent one, since taking it would lose or misplace what it names. The numbers that peers
/// send as text are whole too.
namespace AnswerRows {

/// A row whose every key the server always sends, and whose numbers are ids and counts.
template <class Row>
concept SentWhole = Row::IsSentWhole;

/// The number that VALUE carries, if it is a whole one: a flag or a fraction is not.
std::optional<int64_t> WholeNumberOf(const engine::Value& value);
bool IsNumber(const engine::Value& value);
bool IsFlag(const engine::Value& value);
bool IsText(const engine::Value& value);

template <class T>
bool IsWhole(const engine::Value& value);

template <class Row>
bool IsWholeRecord(const engine::Value& value) {
    if (!value.IsObject()) return false;
    bool isWhole = true;
    Row blank{};
    blank.VisitFields([&]<class Field>(std::string_view key, Field&) {
        const engine::Value* const given = value.Find(key);
        if (!given) {
            if (SentWhole<Row> && !engine::detail::MayBeAbsent<Field>) isWhole = false;
            return;
        }
        if (!IsWhole<Field>(*given)) isWhole = false;
        if constexpr (SentWhole<Row> && std::is_integral_v<Field>) {
            if (WholeNumberOf(*given).value_or(0) < 0) isWhole = false;
        }
    });
    return isWhole;
}

template <class T>
bool IsWhole(const engine::Value& value) {
    if constexpr (requires(T& target, const engine::Value& given) { target.FromValue(given); }) {
        return true; // A type that reads itself says what it takes.
    } else if constexpr (engine::Record<T>) {
        return IsWholeRecord<T>(value);
    } else if constexpr (engine::detail::MayBeAbsent<T>) {
        return value.IsNull() || IsWhole<std::remove_cvref_t<decltype(*std::declval<T&>())>>(value);
    } else if constexpr (engine::detail::IsA<T, std::vector> || engine::detail::IsArray<T>) {
        if (!value.IsArray()) return false;
        for (const engine::Value& item : value.Items()) {
            if (!IsWhole<typename T::value_type>(item)) return false;
        }
        return true;
    } else if constexpr (engine::detail::IsA<T, std::map>) {
        if (!value.IsObject()) return false;
        for (const auto& [name, item] : value.Entries()) {
            if (!IsWhole<typename T::mapped_type>(item)) return false;
        }
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        return IsFlag(value);
    } else if constexpr (std::is_enum_v<T>) {
        return WholeNumberOf(value).has_value();
    } else if constexpr (std::is_integral_v<T>) {
        const std::optional<int64_t> number = WholeNumberOf(value);
        return number && std::in_range<T>(*number);
    } else if constexpr (std::is_floating_point_v<T>) {
        return IsNumber(value);
    } else if constexpr (std::is_same_v<T, engine::Value>) {
        return true;
    } else {
        return IsText(value);
    }
}

} // namespace AnswerRows

/// Whether the list under KEY in ANSWER, a field of the record RESPONSE, has only whole rows. A key that is not a list
/// has no rows, and passes.
template <class Response>
bool HoldsWholeRows(const engine::Value& answer, std::string_view key) {
    bool isWhole = true;
    Response blank{};
    blank.VisitFields([&]<class Field>(std::string_view name, Field&) {
        if constexpr (engine::detail::IsA<Field, std::vector>) {
            if (name == key) isWhole = AnswerRows::IsWhole<Field>(answer[key]);
        }
    });
    return isWhole;
}
