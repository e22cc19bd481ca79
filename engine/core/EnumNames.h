#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The enumerators of one enumeration with their names, as the compiler spells them.
class EnumTable {
public:
    static constexpr int Lowest = -1;
    static constexpr int Count = 256;

    /// `signature` is that of a function template whose arguments are the values from `Lowest` on.
    explicit EnumTable(std::string_view signature);

    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<std::pair<std::string, int>> m_Entries;
};

namespace detail {

template <auto... Values>
const char* SpellOut() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... Offsets>
const char* SpellOutRange(std::integer_sequence<int, Offsets...>) {
    return SpellOut<static_cast<Enum>(EnumTable::Lowest + Offsets)...>();
}

template <class Enum>
const EnumTable& TableOf() {
    static const EnumTable table(SpellOutRange<Enum>(std::make_integer_sequence<int, EnumTable::Count>()));
    return table;
}

} // namespace detail

/// The name of a scoped enumerator from -1 to 254, and the number of any other value. Of two names for one value, the
/// first declared counts.
template <class Enum>
std::string EnumName(Enum value) {
    return detail::TableOf<Enum>().NameOf(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto value = detail::TableOf<Enum>().ValueOf(name);
    if (!value) return std::nullopt;
    return static_cast<Enum>(*value);
}

} // namespace engine
