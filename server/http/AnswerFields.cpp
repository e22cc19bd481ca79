/*
 * Walks an answer's JSON once and keeps, for each dotted key path, a bit mask of the kinds of
 * value seen there. Each kind of damage has a mask of the shapes it fits, and a path or value can
 * be struck when the two masks share a bit. The static checks use the same masks on single values,
 * so code that picks a path and then looks for a value along it follows one rule.
 */
#include "server/http/AnswerFields.h"

#include <algorithm>

namespace server {
namespace {

bool IsEnvelope(const std::string& key) {
    return key == "Status" || key == "DataVersion";
}

/// An empty list is taken for one of records, as most lists of the answers are.
bool IsListOfRecords(const Json& value) {
    return value.is_array() && (value.empty() || value.front().is_object());
}

// `CollectNumbers` appends this mark and `ListOfNumbers` strips it, so both must use the same one.
constexpr std::string_view ListMark = "[]";

} // namespace

AnswerFields::AnswerFields(const Json& answer) {
    if (answer.is_object()) Collect(answer, "");
}

std::vector<std::string> AnswerFields::Paths(Fault::Damage damage) const {
    std::vector<std::string> paths;
    for (const auto& [path, shapes] : m_Shapes) {
        // One fitting row is enough, so a listed path may still hold values in other rows that the
        // damage cannot strike.
        if (shapes & StrikableShapes(damage)) paths.push_back(path);
    }
    return paths;
}

bool AnswerFields::CanStrike(Fault::Damage damage, const Json& value) {
    return ShapeOf(value) & StrikableShapes(damage);
}

// `ShapeOf` does not return `NumberInList`, because a value alone does not show that it came from
// a list.
bool AnswerFields::CanStrikeInList(Fault::Damage damage, const Json& value) {
    return value.is_number() && (StrikableShapes(damage) & NumberInList);
}

std::optional<std::string> AnswerFields::ListOfNumbers(const std::string& key) {
    if (!key.ends_with(ListMark)) return std::nullopt;
    return key.substr(0, key.size() - ListMark.size());
}

AnswerFields::Shape AnswerFields::ShapeOf(const Json& value) {
    if (value.is_object()) return Record;
    if (IsListOfRecords(value)) return Rows;
    // Whole numbers are tested first, since `is_number` holds for them too.
    if (value.is_number_integer()) return WholeNumber;
    if (value.is_number()) return Fraction;
    if (value.is_string()) return Text;
    if (value.is_null()) return Null;
    return Other;
}

// A key removed is either a field or a whole record or list; null can stand for anything that is not null already.
unsigned AnswerFields::StrikableShapes(Fault::Damage damage) {
    switch (damage) {
    case Fault::CountBelowZero: return WholeNumber | NumberInList;
    case Fault::RowWithoutKey: return WholeNumber | Fraction | Text | Null | Other;
    case Fault::RecordLeftOut: return Record | Rows;
    case Fault::NullValue: return Record | Rows | WholeNumber | Fraction | Text | Other | NumberInList;
    case Fault::NumberAsText: return WholeNumber | Fraction | NumberInList;
    case Fault::TextAsNumber: return Text;
    }
    return 0;
}

void AnswerFields::Collect(const Json& record, const std::string& prefix) {
    for (const auto& [key, value] : record.items()) {
        // The envelope's keys are skipped at the top level alone; a "Status" inside a record is a
        // field.
        if (prefix.empty() && IsEnvelope(key)) continue;
        const std::string path = prefix.empty() ? key : prefix + "." + key;
        // The rows of a list share a path, so their kinds add up: 5 in one row and null in another
        // leave both bits set.
        m_Shapes[path] |= ShapeOf(value);
        if (value.is_object()) Collect(value, path);
        if (value.is_array() && !IsListOfRecords(value)) CollectNumbers(value, path);
        if (!IsListOfRecords(value)) continue;
        for (const Json& row : value) {
            // The list was judged by its first element, so a later one may be no record.
            if (row.is_object()) Collect(row, path);
        }
    }
}

void AnswerFields::CollectNumbers(const Json& list, const std::string& path) {
    if (std::ranges::any_of(list, [](const Json& value) { return value.is_number(); })) {
        m_Shapes[path + std::string(ListMark)] |= NumberInList;
    }
}

} // namespace server
