/*
 * Reads enumerator names out of a compiler-made function signature, walking its value list in step
 * with the numbers from Lowest on. Lookups then search the resulting pairs in order.
 */
#include "engine/core/EnumNames.h"

#include <cctype>

namespace engine {

// The signature ends in "Values = <(Suit)-1, Suit::Clubs, Suit::Hearts, (Suit)2, ...>]".
EnumTable::EnumTable(std::string_view signature) {
    // The 3 skips the equals sign, the space and the opening bracket.
    std::string_view list = signature.substr(signature.find("= ") + 3);
    list = list.substr(0, list.find_last_of(">}"));
    for (int value = Lowest; value < Lowest + Count; ++value) {
        const std::string_view entry = list.substr(0, list.find(','));
        list.remove_prefix(std::min(list.size(), entry.size() + 1));

        // "Suit::Clubs" leaves "Clubs", while "(Suit)2" leaves "2", a value without an enumerator,
        // which is skipped.
        const std::string_view name = entry.substr(entry.find_last_of(":) ") + 1);
        const bool isNumber = name.empty() || name[0] == '-' || std::isdigit(static_cast<unsigned char>(name[0]));
        if (!isNumber) m_Entries.emplace_back(name, value);
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const auto& [name, number] : m_Entries) {
        if (number == value) return name;
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const auto& [known, number] : m_Entries) {
        if (known == name) return number;
    }
    return std::nullopt;
}

} // namespace engine
