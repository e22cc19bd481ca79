#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Text;
}

/// Small pieces of wording for lists of values.
namespace MenuUtilityText {

/// The two labels of a title-and-value row.
struct ParameterText {
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> ValueText;
};

std::string TextAddSeparator(const std::string& text);
/// The label of a value that is added.
std::string GetPlusText(int value);
/// What a player typed as a name or a message, without line breaks and spaces, narrow or wide.
std::string RemoveBlanks(std::string text);

} // namespace MenuUtilityText
