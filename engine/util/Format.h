#pragma once

#include "engine/util/DateTime.h"

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// One value for a numbered format.
class FormatArgument {
public:
    FormatArgument(std::integral auto value) : m_Value(static_cast<std::int64_t>(value)) {}
    FormatArgument(float value);
    FormatArgument(double value) : m_Value(value) {}
    FormatArgument(const char* value) : m_Value(std::string(value)) {}
    FormatArgument(std::string_view value) : m_Value(std::string(value)) {}
    FormatArgument(std::string value) : m_Value(std::move(value)) {}
    FormatArgument(DateTime value) : m_Value(value) {}

    /// STYLE is what follows the colon. Numbers: Dn (at least n digits), Fn (n decimals), Nn (the same with commas),
    /// Xn (hexadecimal), or a picture such as 00, 0.0# or #,0. Dates: a DateTime pattern. Texts ignore it.
    std::string ToString(std::string_view style = {}) const;

private:
    std::variant<std::int64_t, double, std::string, DateTime> m_Value;
};

/// Fills the places {index[,width][:style]} of PATTERN; {{ and }} are braces. Patterns come from content, so a place
/// that is malformed or has no argument is no error: it stays as it is written.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::initializer_list<FormatArgument> list = {FormatArgument(arguments)...};
    return FormatList(pattern, {list.begin(), list.size()});
}

} // namespace engine
