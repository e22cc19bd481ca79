#pragma once

#include "engine/core/Record.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

/// Which rows of a list in an answer can be taken. A row is damaged when it carries a value of the wrong type for its
/// field. A row whose record says `IsSentWhole`, one that names and counts what the player owns, is damaged as well
/// when it lacks one of its keys, but for those that its record names in `MayLack`: taking it would lose or misplace
/// what it names. A damaged row is left out and the others are taken, so that one bad row costs the player no more
/// than itself. In such a row a whole number below zero is taken as 0, as the stores of what the player owns floor
/// it; other rows keep theirs, since some mean something below zero, as an effect that lasts. The numbers that peers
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

/// Whether a row of ROW may leave KEY out, and keep its default for it.
template <class Row, class Field>
bool MayLack(std::string_view key) {
    if constexpr (engine::detail::MayBeAbsent<Field>) {
        return true;
    } else if constexpr (!SentWhole<Row>) {
        return true;
    } else if constexpr (requires { Row::MayLack; }) {
        return std::ranges::find(Row::MayLack, key) != std::ranges::end(Row::MayLack);
    } else {
        return false;
    }
}

template <class Row>
bool IsWholeRecord(const engine::Value& value) {
    if (!value.IsObject()) return false;
    bool isWhole = true;
    Row blank{};
    blank.VisitFields([&]<class Field>(std::string_view key, Field&) {
        const engine::Value* const given = value.Find(key);
        if (!given) {
            if (!MayLack<Row, Field>(key)) isWhole = false;
            return;
        }
        if (!IsWhole<Field>(*given)) isWhole = false;
    });
    return isWhole;
}

/// ROW as it is taken: in a row that counts what the player owns, a whole number below zero reads as 0.
template <class Row>
engine::Value Floored(const engine::Value& row) {
    if constexpr (!engine::Record<Row> || !SentWhole<Row>) {
        return row;
    } else {
        engine::Value floored = row;
        Row blank{};
        blank.VisitFields([&]<class Field>(std::string_view key, Field&) {
            if constexpr (std::is_integral_v<Field> && !std::is_same_v<Field, bool>) {
                const engine::Value* const given = row.Find(key);
                if (given && WholeNumberOf(*given).value_or(0) < 0) floored.Set(key, int64_t{0});
            }
        });
        return floored;
    }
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

/// The rows of LIST that can be taken, each as it is taken; DROPPED counts those left out.
template <class Row>
engine::Value UsableRows(const engine::Value& list, int& dropped) {
    engine::Value usable{engine::Value::Array()};
    for (const engine::Value& row : list.Items()) {
        if (IsWhole<Row>(row)) {
            usable.Append(Floored<Row>(row));
        } else {
            ++dropped;
        }
    }
    return usable;
}

} // namespace AnswerRows

/// Notes in the log that the answer of PATH had COUNT damaged rows under KEY, which were left out.
void LogDroppedRows(std::string_view path, std::string_view key, int count);

/// Leaves out the damaged rows of the list under KEY in ANSWER, a field of the record RESPONSE, and floors the counts
/// of those that are taken (see above). Returns how many rows were left out. A key that holds no list is left as it is.
template <class Response>
int TakeUsableRows(engine::Value& answer, std::string_view key) {
    int dropped = 0;
    Response blank{};
    blank.VisitFields([&]<class Field>(std::string_view name, Field&) {
        if constexpr (engine::detail::IsA<Field, std::vector>) {
            if (name != key || !answer[key].IsArray()) return;
            engine::Value usable = AnswerRows::UsableRows<typename Field::value_type>(answer[key], dropped);
            answer.Set(key, std::move(usable));
        }
    });
    return dropped;
}
