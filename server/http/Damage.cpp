#include "server/http/Damage.h"

#include "server/core/Json.h"

#include <algorithm>
#include <cmath>

namespace server {
namespace {

bool IsListOfRecords(const Json& value) {
    return value.is_array() && !value.empty() && value.front().is_object();
}

/// The row to damage in a list of ROWS rows, in the call's answer that ROUND damaged answers came before: the first
/// row first, then rows spread over the list by the golden ratio's fractional part, each round's row falling into one
/// of the widest gaps that the rows before it left. A few rounds thus reach the end of a long list as well as its
/// start, and within two rounds for each row every row has had its turn.
size_t DamagedRow(size_t rows, int round) {
    constexpr double GoldenFraction = 0.6180339887498949;
    const double share = std::fmod(round * GoldenFraction, 1.0);
    return std::min(static_cast<size_t>(share * static_cast<double>(rows)), rows - 1);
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

bool IsKey(const std::string& key) {
    return key == "id" || key.ends_with("_id");
}

void SetAValueNull(Json& record) {
    Json* chosen = nullptr;
    for (auto& [key, value] : record.items()) {
        if (IsKey(key) || value.is_null()) continue;
        if (value.is_string()) {
            value = nullptr;
            return;
        }
        if (!chosen) chosen = &value;
    }
    if (chosen) *chosen = nullptr;
}

void SendANumberAsText(Json& record) {
    for (auto& [key, value] : record.items()) {
        if (!IsKey(key) && value.is_number_integer()) {
            value = std::to_string(value.get<long long>());
            return;
        }
    }
}

void DamageRecord(Json& record, Fault::Damage damage) {
    if (damage == Fault::CountBelowZero) SetFirstCountBelowZero(record);
    if (damage == Fault::NullValue) SetAValueNull(record);
    if (damage == Fault::NumberAsText) SendANumberAsText(record);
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

std::string Damaged(const std::string& body, Fault::Damage damage, int round) {
    Json answer = Json::parse(body, nullptr, false);
    if (!answer.is_object()) return body;
    if (damage == Fault::RecordLeftOut) {
        LeaveOutFirstRecord(answer);
        return answer.dump();
    }
    for (auto& [key, value] : answer.items()) {
        if (value.is_object()) DamageRecord(value, damage);
        if (!IsListOfRecords(value)) continue;
        Json& row = value.at(DamagedRow(value.size(), round));
        DamageRecord(row, damage);
        if (damage == Fault::RowWithoutKey) RemoveAKey(row);
    }
    return answer.dump();
}

} // namespace server
