#include "server/http/Damage.h"

#include "server/core/Json.h"

#include <algorithm>

namespace server {
namespace {

bool IsListOfRecords(const Json& value) {
    return value.is_array() && !value.empty() && value.front().is_object();
}

bool EndsWith(const std::string& key, std::initializer_list<std::string_view> endings) {
    return std::ranges::any_of(endings, [&key](std::string_view ending) { return key.ends_with(ending); });
}

void SetFirstCountBelowZero(Json& record) {
    for (auto& [key, value] : record.items()) {
        if (value.is_number_integer() && EndsWith(key, {"_num", "_count"})) {
            value = -1;
            return;
        }
    }
}

void RemoveAKey(Json& row) {
    if (row.empty()) return;
    for (const auto& [key, value] : row.items()) {
        if (EndsWith(key, {"_date"})) {
            row.erase(key);
            return;
        }
    }
    row.erase(std::prev(row.end()).key());
}

void LeaveOutFirstRecord(Json& answer) {
    for (const auto& [key, value] : answer.items()) {
        if (value.is_object()) {
            answer.erase(key);
            return;
        }
    }
}

} // namespace

std::string Damaged(const std::string& body, Fault::Damage damage) {
    Json answer = Json::parse(body, nullptr, false);
    if (!answer.is_object()) return body;
    if (damage == Fault::RecordLeftOut) {
        LeaveOutFirstRecord(answer);
        return answer.dump();
    }
    for (auto& [key, value] : answer.items()) {
        if (damage == Fault::CountBelowZero && value.is_object()) SetFirstCountBelowZero(value);
        if (!IsListOfRecords(value)) continue;
        if (damage == Fault::CountBelowZero) SetFirstCountBelowZero(value.front());
        if (damage == Fault::RowWithoutKey) RemoveAKey(value.front());
    }
    return answer.dump();
}

} // namespace server
