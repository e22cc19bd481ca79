#pragma once

#include "engine/core/Record.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// How the rows of a list in an answer are taken. What the client cannot read, it neither deletes nor overwrites:
///  - a row whose id cannot be read is left out: nothing can say what it names;
///  - a row whose id can be read is taken, and each of its fields that cannot be read (a value of the wrong type, a
///    null included, or a key gone from a row whose record says `IsSentWhole` or whose rows the device holds) keeps
///    what the device holds for that row, or the record's default where the device holds nothing. A row's record
///    gives what the device holds by `static std::optional<Row> Held(Id)`, and names its id by `IdKey`, or else by
///    its first field;
///  - a row of a record that says `WaitsForAReadableRow`, which cannot be read whole (a key gone included) and of
///    which the device holds nothing, is left out too: its defaults would be counted on and sent back as the
///    server's values, or offered as a price that the server does not ask. So is a row one of whose `OfferKeys`
///    cannot be read, or is below zero: the keys that what it offers, or what it gives, stands on;
///  - in a row that counts what the player owns (`IsSentWhole`), a whole number below zero is taken as 0, as the
///    stores of what the player owns floor it; other rows keep theirs, since some mean something below zero, as an
///    effect that lasts. The numbers that peers send as text are whole too;
///  - a number that reads but cannot be so is no word of the server's: an id below zero names nothing, so its row is
///    left out, as is a number below zero in a list of plain numbers, whose numbers are ids; and in a row that
///    `WaitsForAReadableRow`, whose numbers are prices, counts and kinds, a number below zero cannot be read, but
///    under a key that the record names in `KeysBelowZero`, as the turns of an effect without end;
///  - an index that an answer gives into a list of its own (`IndexesInto`) names a row of that list as it is taken:
///    it moves down past the rows left out before it, and where it names no row that is taken (out of the list's
///    range, or a row left out) it cannot be read, and the key is removed.
/// A record nested in an answer, whose record names its id by `IdKey`, is taken as such a row, and is read as an
/// absent one is where it would be left out.
/// A handler that empties a record and fills it again from a list asks `HasLeftRowsOut` first: a row left out says
/// nothing of what it named, so that nothing is deleted, dropped or freed for it.
namespace AnswerRows {

/// A row whose every key the server always sends, and whose numbers are ids and counts.
template <class Row>
concept SentWhole = Row::IsSentWhole;

/// A row of which the device holds a copy, and can say what it holds.
template <class Row>
concept HeldOnTheDevice = requires { &Row::Held; };

/// A row that is not taken from defaults: where the device holds nothing of it, it waits for a readable one.
template <class Row>
concept WaitsForReadable = Row::WaitsForAReadableRow;

/// A row that offers something names the keys that the offer stands on (`OfferKeys`: its price, what it is paid with,
/// which play it is), and a row that gives something the keys of what it gives, where its other keys may be left out
/// by a peer.
template <class Row>
concept NamesOfferKeys = requires { Row::OfferKeys; };

/// A row some of whose numbers mean something below zero (`KeysBelowZero`), as the turns of an effect without end.
template <class Row>
concept NamesKeysBelowZero = requires { Row::KeysBelowZero; };

/// An answer that gives the place of a row in one of its own lists.
template <class Response>
concept IndexesOwnLists = requires { Response::IndexesInto; };

/// A whole number of an answer that gives the place of a row in a list of the same answer.
struct IndexInto {
    std::string_view index;
    std::string_view list;
};

/// A record that names its id by a key of its own.
template <class Row>
concept NamesItsId = engine::Record<Row> && requires { Row::IdKey; };

/// The number that VALUE carries, if it is a whole one: a flag or a fraction is not.
std::optional<int64_t> WholeNumberOf(const engine::Value& value);
bool IsNumber(const engine::Value& value);
bool IsFlag(const engine::Value& value);
bool IsText(const engine::Value& value);

template <class T>
bool IsWhole(const engine::Value& value);

/// Whether a row of ROW may leave out a key of type FIELD, and keep its default for it.
template <class Row, class Field>
bool MayLack() {
    return engine::detail::MayBeAbsent<Field> || (!SentWhole<Row> && !HeldOnTheDevice<Row> && !WaitsForReadable<Row>);
}

/// Whether GIVEN, which a field of type FIELD can take, is a whole number below zero.
template <class Field>
bool IsBelowZero(const engine::Value& given) {
    if constexpr ((std::is_integral_v<Field> && !std::is_same_v<Field, bool>) || std::is_enum_v<Field>) {
        return WholeNumberOf(given).value_or(0) < 0;
    } else {
        return false;
    }
}

/// Whether KEY of ROW is one whose numbers mean something below zero.
template <class Row>
bool MayBeBelowZero(std::string_view key) {
    if constexpr (NamesKeysBelowZero<Row>) {
        return std::ranges::find(Row::KeysBelowZero, key) != std::ranges::end(Row::KeysBelowZero);
    } else {
        return false;
    }
}

/// Whether ROW cannot take GIVEN, the value under KEY, one of its fields, or nothing where the key is gone. A row that
/// is not taken from defaults has no number below zero, but under the keys that it names as `KeysBelowZero`: its
/// numbers are prices, counts and kinds.
template <class Row, class Field>
bool IsUnreadable(std::string_view key, const engine::Value* given) {
    if (!given) return !MayLack<Row, Field>();
    if (!IsWhole<Field>(*given)) return true;
    if constexpr (WaitsForReadable<Row>) {
        return IsBelowZero<Field>(*given) && !MayBeBelowZero<Row>(key);
    } else {
        return false;
    }
}

/// Whether a key that the offer of a row of ROW stands on cannot be read in ROW, or is below zero: a price, a currency
/// or a button that the server did not name would be shown, or played, as its word.
template <class Row>
bool IsOfferUnreadable(const engine::Value& row) {
    if constexpr (NamesOfferKeys<Row>) {
        bool isUnreadable = false;
        Row blank{};
        blank.VisitFields([&]<class Field>(std::string_view key, Field&) {
            if (std::ranges::find(Row::OfferKeys, key) == std::ranges::end(Row::OfferKeys)) return;
            const engine::Value* const given = row.Find(key);
            if (!given || given->IsNull() || !IsWhole<Field>(*given) || IsBelowZero<Field>(*given)) isUnreadable = true;
        });
        return isUnreadable;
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
        if (IsUnreadable<Row, Field>(key, value.Find(key))) isWhole = false;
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

/// The key of the field that names a row of ROW: its `IdKey`, or else its first field's.
template <class Row>
std::string_view IdKeyOf() {
    if constexpr (requires { Row::IdKey; }) {
        return Row::IdKey;
    } else {
        std::string_view first;
        Row blank{};
        blank.VisitFields([&](std::string_view key, auto&) {
            if (first.empty()) first = key;
        });
        return first;
    }
}

/// What the device holds for the row of ROW whose id, of type ID, is GIVEN, as a row travels; null where it holds
/// nothing, or where ROW cannot say.
template <class Row, class Id>
engine::Value HeldRowNamed(const engine::Value& given) {
    if constexpr (requires(const Id& id) { Row::Held(id); }) {
        Id id{};
        engine::FromValue(given, id);
        if (const auto held = Row::Held(id)) return engine::ToValue(*held);
    }
    return {};
}

/// How a row was taken: left out, or taken with MENDED fields that kept what was held or their default.
struct RowTaken {
    std::optional<engine::Value> row;
    int mended = 0;
};

/// ROW with each field that cannot be read given the value of HELD, or that of BLANK where HELD has none.
template <class Row>
engine::Value Mended(const engine::Value& row, const engine::Value& held, int& mended) {
    engine::Value taken = row;
    Row blank{};
    blank.VisitFields([&]<class Field>(std::string_view key, Field& field) {
        if (!IsUnreadable<Row, Field>(key, row.Find(key))) return;
        const engine::Value* const kept = held.IsObject() ? held.Find(key) : nullptr;
        taken.Set(key, kept ? *kept : engine::ToValue(field));
        ++mended;
    });
    return taken;
}

/// ROW as it is taken: in a row that counts what the player owns, a whole number below zero reads as 0.
template <class Row>
engine::Value Floored(engine::Value row) {
    if constexpr (engine::Record<Row> && SentWhole<Row>) {
        Row blank{};
        blank.VisitFields([&]<class Field>(std::string_view key, Field&) {
            if constexpr (std::is_integral_v<Field> && !std::is_same_v<Field, bool>) {
                const engine::Value* const given = row.Find(key);
                if (given && WholeNumberOf(*given).value_or(0) < 0) row.Set(key, int64_t{0});
            }
        });
    }
    return row;
}

/// A row of a record, taken as the rules above say.
template <class Row>
RowTaken TakeRecordRow(const engine::Value& row) {
    if (!row.IsObject()) return {};
    const std::string_view idKey = IdKeyOf<Row>();
    const bool isWhole = IsWholeRecord<Row>(row);
    bool hasId = false;
    engine::Value held;
    Row blank{};
    blank.VisitFields([&]<class Field>(std::string_view key, Field&) {
        const engine::Value* const given = row.Find(key);
        if (key != idKey || !given || given->IsNull() || !IsWhole<Field>(*given)) return;
        if (IsBelowZero<Field>(*given)) return; // No id is below zero.
        hasId = true;
        if (!isWhole) held = HeldRowNamed<Row, Field>(*given);
    });
    if (!hasId || IsOfferUnreadable<Row>(row)) return {};
    if constexpr (WaitsForReadable<Row>) {
        if (!isWhole && held.IsNull()) return {};
    }
    RowTaken taken;
    taken.row = Floored<Row>(Mended<Row>(row, held, taken.mended));
    return taken;
}

/// A row of ROW, which may be a plain value. A list of plain numbers is a list of ids, so a number below zero in it
/// names nothing, as an id below zero in a row names nothing.
template <class Row>
RowTaken TakeRow(const engine::Value& row) {
    if constexpr (engine::Record<Row>) {
        return TakeRecordRow<Row>(row);
    } else {
        if (!IsWhole<Row>(row) || row.IsNull() || IsBelowZero<Row>(row)) return {};
        return {.row = row};
    }
}

/// The record that a field of an answer holds: the field itself, or what an optional field holds.
template <class Field>
struct NestedRecord {
    using type = Field;
};

template <class Held>
    requires engine::detail::MayBeAbsent<Held>
struct NestedRecord<Held> {
    using type = std::remove_cvref_t<decltype(*std::declval<Held&>())>;
};

/// The list that a field of an answer holds: the field itself, or a list of records that may be absent, whose rows are
/// taken as those of any list once it is there.
template <class Field>
struct ListField {
    static constexpr bool IsList = engine::detail::IsA<Field, std::vector>;
    using type = Field;
};

template <class Held>
    requires engine::detail::IsA<Held, std::optional> && engine::detail::IsA<typename Held::value_type, std::vector> &&
             engine::Record<typename Held::value_type::value_type>
struct ListField<Held> {
    static constexpr bool IsList = true;
    using type = typename Held::value_type;
};

/// Takes the record under KEY of ANSWER as a row: where it would be left out, the key is removed, so that it reads as
/// absent. Nothing where the answer has no record there.
template <class Record>
std::optional<RowTaken> TakeNestedRecord(engine::Value& answer, std::string_view key) {
    const engine::Value* const given = answer.Find(key);
    if (!given || given->IsNull()) return std::nullopt;
    RowTaken taken = TakeRecordRow<Record>(*given);
    if (taken.row) {
        answer.Set(key, *taken.row);
    } else {
        answer.Remove(key);
    }
    return taken;
}

/// What became of the rows of one list.
struct ListTaken {
    int leftOut = 0;
    int mended = 0;
    bool isEmptied = false;   ///< Every row of the list, one at least, was left out.
    std::vector<bool> isKept; ///< For each row as it was sent, whether it was taken.
};

/// LIST with its rows taken as the rules above say.
template <class Row>
ListTaken TakeRows(engine::Value& list) {
    ListTaken result;
    engine::Value taken{engine::Value::Array()};
    for (const engine::Value& row : list.Items()) {
        RowTaken each = TakeRow<Row>(row);
        result.mended += each.mended;
        result.isKept.push_back(each.row.has_value());
        if (each.row) {
            taken.Append(std::move(*each.row));
        } else {
            ++result.leftOut;
        }
    }
    result.isEmptied = result.leftOut > 0 && taken.Items().empty();
    list = std::move(taken);
    return result;
}

/// The place, among the rows that were taken, of the row at SENT in a list as it was sent: nothing where that row was
/// not taken, or where the list has no row at SENT.
std::optional<int64_t> PlaceAmongTaken(int64_t sent, const std::vector<bool>& isKept);

} // namespace AnswerRows

/// What became of the rows of the lists of an answer.
struct AnswerRowsTaken {
    /// The keys of the lists that had rows left out.
    std::vector<std::string> shortened;
    /// The keys of the lists whose every row was left out.
    std::vector<std::string> emptied;
    /// The keys of the lists that had rows taken with fields that could not be read, which kept what the device holds.
    std::vector<std::string> mended;
    /// For each list that was taken, by its key: which rows as they were sent were taken.
    std::vector<std::pair<std::string, std::vector<bool>>> kept;
};

/// Notes in the log that the list under KEY of the answer of PATH had rows that could not be read, as LIST says.
void LogDamagedRows(std::string_view path, std::string_view key, const AnswerRows::ListTaken& list);
/// The same for the record under KEY, as TAKEN says.
void LogDamagedRecord(std::string_view path, std::string_view key, const AnswerRows::RowTaken& taken);

/// Notes in the log that the answer of PATH carried KEY, of which the device holds a copy, in a way that cannot be
/// read.
void LogUnreadHeldKey(std::string_view path, std::string_view key);
/// Notes in the log that the index under KEY of the answer of PATH names no row of its list that was taken.
void LogUnreadIndex(std::string_view path, std::string_view key);

/// Takes the index under KEY of ANSWER, an answer of PATH, into its list whose rows as sent ISKEPT says were taken, or
/// null where that list was not taken: it moves to the place of its row among those taken, or is removed where it
/// names none.
void TakeIndex(engine::Value& answer, std::string_view path, std::string_view key, const std::vector<bool>* isKept);

/// Takes each index that ANSWER, an answer of PATH read as the record RESPONSE, gives into a list of its own.
template <class Response>
void TakeIndexes(engine::Value& answer, std::string_view path, const AnswerRowsTaken& rows) {
    if constexpr (AnswerRows::IndexesOwnLists<Response>) {
        for (const AnswerRows::IndexInto& each : Response::IndexesInto) {
            const auto list =
                std::ranges::find(rows.kept, each.list, &std::pair<std::string, std::vector<bool>>::first);
            TakeIndex(answer, path, each.index, list == rows.kept.end() ? nullptr : &list->second);
        }
    }
}

template <class Field>
bool IsReadableKept(const engine::Value* given);

/// Whether VALUE, a kept record, can be read whole: each of its keys is there, but for those that may be absent, and
/// each of its values can be read as a kept value is.
template <class Record>
bool IsWholeKeptRecord(const engine::Value& value) {
    if (!value.IsObject()) return false;
    bool isWhole = true;
    Record blank{};
    blank.VisitFields([&]<class Field>(std::string_view key, Field&) {
        const engine::Value* const given = value.Find(key);
        const bool isAbsent = !given || given->IsNull();
        if (engine::detail::MayBeAbsent<Field> && isAbsent) return;
        if (!IsReadableKept<Field>(given)) isWhole = false;
    });
    return isWhole;
}

/// Whether GIVEN, a kept key's value, can be read: a list's rows have been taken already. What the device holds a copy
/// of is an id, a count, a level or a map cell, so a number below zero cannot be read; and a record that lacks a key,
/// or one of whose values cannot be read, cannot be read, as it would give the device its defaults.
template <class Field>
bool IsReadableKept(const engine::Value* given) {
    if (!given || given->IsNull()) return false;
    if constexpr (engine::detail::IsA<Field, std::vector>) {
        return given->IsArray();
    } else if constexpr (engine::detail::MayBeAbsent<Field>) {
        return IsReadableKept<typename AnswerRows::NestedRecord<Field>::type>(given);
    } else if constexpr (engine::Record<Field>) {
        return IsWholeKeptRecord<Field>(*given);
    } else {
        return AnswerRows::IsWhole<Field>(*given) && !AnswerRows::IsBelowZero<Field>(*given);
    }
}

/// Reads each of the KEPT keys of ANSWER, an answer of PATH read as the record RESPONSE, that cannot be read (absent,
/// null, not what its field takes, a number below zero, a record that cannot be read whole) as saying nothing of what
/// the device holds: a key that may be absent is removed, so that its handler reads it as absent, and any other takes
/// its field's empty value, as a list that left every row out. Either is noted in ROWS as shortened, so that its
/// handler keeps what the device holds.
template <class Response, class Keys>
void TakeUnreadKeptKeys(engine::Value& answer, std::string_view path, const Keys& kept, AnswerRowsTaken& rows) {
    if (!answer.IsObject()) return;
    Response blank{};
    blank.VisitFields([&]<class Field>(std::string_view key, Field& field) {
        if (std::ranges::find(kept, key) == std::ranges::end(kept)) return;
        if (IsReadableKept<Field>(answer.Find(key))) return;
        if constexpr (engine::detail::MayBeAbsent<Field>) {
            answer.Remove(key);
        } else {
            answer.Set(key, engine::ToValue(field));
        }
        rows.shortened.emplace_back(key);
        LogUnreadHeldKey(path, key);
    });
}

/// Takes the rows of each list that ANSWER, an answer of PATH read as the record RESPONSE, carries, and each record
/// that names its id, as the rules above say. A key that holds no list is left as it is: its presence is checked
/// elsewhere.
template <class Response>
AnswerRowsTaken TakeReadableRows(engine::Value& answer, std::string_view path) {
    AnswerRowsTaken result;
    if (!answer.IsObject()) return result;
    Response blank{};
    blank.VisitFields([&]<class Field>(std::string_view key, Field&) {
        using Nested = typename AnswerRows::NestedRecord<Field>::type;
        using List = AnswerRows::ListField<Field>;
        if constexpr (AnswerRows::NamesItsId<Nested>) {
            const auto taken = AnswerRows::TakeNestedRecord<Nested>(answer, key);
            if (taken && (!taken->row || taken->mended > 0)) LogDamagedRecord(path, key, *taken);
        } else if constexpr (List::IsList) {
            const engine::Value* const given = answer.Find(key);
            if (!given || !given->IsArray()) return;
            engine::Value list = *given;
            const AnswerRows::ListTaken taken = AnswerRows::TakeRows<typename List::type::value_type>(list);
            answer.Set(key, std::move(list));
            result.kept.emplace_back(key, taken.isKept);
            if (taken.leftOut == 0 && taken.mended == 0) return;
            LogDamagedRows(path, key, taken);
            if (taken.leftOut > 0) result.shortened.emplace_back(key);
            if (taken.mended > 0) result.mended.emplace_back(key);
            if (taken.isEmptied) result.emptied.emplace_back(key);
        }
    });
    TakeIndexes<Response>(answer, path, result);
    return result;
}
