#include "server/http/DamageWalk.h"

#include "server/http/AnswerFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <functional>
#include <iterator>
#include <ranges>

namespace server {
namespace {

using Keys = std::span<const std::string>;

/// The row to damage in a list of ROWS rows, the STRIKE-th time its path is struck: the first row first, then rows
/// spread over the list by the golden ratio's fractional part, each strike's row falling into one of the widest gaps
/// that the rows before it left. A few strikes thus reach the end of a long list as well as its start, and within two
/// strikes for each row every row has had its turn.
size_t DamagedRow(size_t rows, int strike) {
    constexpr double GoldenFraction = 0.6180339887498949;
    const double share = std::fmod(strike * GoldenFraction, 1.0);
    return std::min(static_cast<size_t>(share * static_cast<double>(rows)), rows - 1);
}

std::vector<std::string> KeysOf(const std::string& path) {
    std::vector<std::string> keys;
    for (const auto key : std::views::split(path, '.')) {
        keys.emplace_back(key.begin(), key.end());
    }
    return keys;
}

/// The numbers of LIST at which DAMAGE can strike, by their places.
std::vector<size_t> StrikableNumbers(const Json& list, Fault::Damage damage) {
    std::vector<size_t> places;
    for (size_t place = 0; place < list.size(); ++place) {
        if (AnswerFields::CanStrikeInList(damage, list[place])) places.push_back(place);
    }
    return places;
}

/// The list of plain numbers that KEY names in RECORD, or nothing.
const Json* NumbersAt(const Json& record, const std::string& key) {
    const std::optional<std::string> list = AnswerFields::ListOfNumbers(key);
    if (!list) return nullptr;
    const auto found = record.find(*list);
    return found != record.end() && found->is_array() ? &*found : nullptr;
}

/// Whether DAMAGE can strike at KEYS in RECORD, in some row of each list on the way.
bool Reaches(const Json& record, Keys keys, Fault::Damage damage) {
    if (keys.size() == 1 && AnswerFields::ListOfNumbers(keys.front())) {
        const Json* numbers = NumbersAt(record, keys.front());
        return numbers && !StrikableNumbers(*numbers, damage).empty();
    }
    const auto found = record.find(keys.front());
    if (found == record.end()) return false;
    if (keys.size() == 1) return AnswerFields::CanStrike(damage, *found);
    if (found->is_object()) return Reaches(*found, keys.subspan(1), damage);
    if (!found->is_array()) return false;
    return std::ranges::any_of(
        *found, [&](const Json& row) { return row.is_object() && Reaches(row, keys.subspan(1), damage); });
}

/// A text where a number is due: the number that the text spells, or else 0.
Json AsNumber(const std::string& text) {
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    return isWhole ? number : 0;
}

void StrikeValue(Json& value, Fault::Damage damage) {
    switch (damage) {
    case Fault::CountBelowZero: value = -1; break;
    case Fault::NullValue: value = nullptr; break;
    case Fault::NumberAsText:
        value = value.is_number_integer() ? std::to_string(value.get<long long>()) : value.dump();
        break;
    case Fault::TextAsNumber: value = AsNumber(value.get<std::string>()); break;
    // A value that is not a key cannot go missing.
    case Fault::RowWithoutKey:
    case Fault::RecordLeftOut: break;
    }
}

void Strike(Json& record, const std::string& key, Fault::Damage damage) {
    switch (damage) {
    case Fault::RowWithoutKey:
    case Fault::RecordLeftOut: record.erase(key); break;
    default: StrikeValue(record[key], damage); break;
    }
}

/// Strikes one number of the list of plain numbers that KEY names, the one that STRIKE chooses, and says where.
std::string StrikeInList(Json& record, const std::string& key, Fault::Damage damage, int strike) {
    const std::string list = *AnswerFields::ListOfNumbers(key);
    const std::vector<size_t> places = StrikableNumbers(record[list], damage);
    const size_t place = places[DamagedRow(places.size(), strike)];
    StrikeValue(record[list][place], damage);
    return fmt::format("{}[{}]", list, place);
}

/// Strikes at KEYS in RECORD, in the row of each list on the way that STRIKE chooses among those that it reaches, and
/// says where, or nothing.
std::string StrikeAlong(Json& record, Keys keys, Fault::Damage damage, int strike) {
    if (!Reaches(record, keys, damage)) return {};
    const std::string& key = keys.front();
    if (keys.size() == 1 && AnswerFields::ListOfNumbers(key)) return StrikeInList(record, key, damage, strike);
    if (keys.size() == 1) {
        Strike(record, key, damage);
        return key;
    }
    Json& value = record[key];
    if (value.is_object()) return key + "." + StrikeAlong(value, keys.subspan(1), damage, strike);
    std::vector<size_t> rows;
    for (size_t row = 0; row < value.size(); ++row) {
        if (value[row].is_object() && Reaches(value[row], keys.subspan(1), damage)) rows.push_back(row);
    }
    const size_t row = rows[DamagedRow(rows.size(), strike)];
    return fmt::format("{}[{}].{}", key, row, StrikeAlong(value[row], keys.subspan(1), damage, strike));
}

} // namespace

DamageWalk::DamageWalk(Fault::Damage damage, std::string field) : m_Damage(damage), m_Field(std::move(field)) {}

DamageWalk::Damaged DamageWalk::Damage(const std::string& body) {
    Json answer = Json::parse(body, nullptr, false);
    if (!answer.is_object()) return {.body = body};
    ++m_Coverage.answers;
    std::vector<std::string> paths = AnswerFields(answer).Paths(m_Damage);
    m_Coverage.paths.insert(paths.begin(), paths.end());
    for (const std::string& path : paths) {
        ++m_AnswersWith[path];
    }
    std::erase_if(paths, [this](const std::string& path) { return !IsChosen(path); });
    if (paths.empty()) return {.body = body};

    const std::string path = NextPath(paths);
    const std::string place = StrikeAlong(answer, KeysOf(path), m_Damage, m_Strikes[path]++);
    m_DamagedOnThisWalk.insert(path);
    m_Coverage.damaged.insert(path);
    return {.body = answer.dump(), .place = place};
}

bool DamageWalk::IsChosen(const std::string& path) const {
    return m_Field.empty() || path == m_Field || path.ends_with("." + m_Field);
}

// The rarest first, so that a path that only some answers bring, as a region's opening does to a mission's reward,
// is struck while such an answer is at hand.
std::string DamageWalk::NextPath(const std::vector<std::string>& paths) {
    const auto isDone = [this](const std::string& path) { return m_DamagedOnThisWalk.contains(path); };
    std::vector<std::string> undone;
    std::ranges::copy_if(paths, std::back_inserter(undone), std::not_fn(isDone));
    const auto rarity = [this](const std::string& path) { return m_AnswersWith.at(path); };
    if (!undone.empty()) return *std::ranges::min_element(undone, {}, rarity);
    for (const std::string& path : paths) {
        m_DamagedOnThisWalk.erase(path);
    }
    return paths.front();
}

} // namespace server
