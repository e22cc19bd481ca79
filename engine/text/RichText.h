#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// One character with the look that the tags around it give it.
struct StyledCharacter {
    char32_t code = 0;
    std::optional<float> size;
    std::optional<Color> color;
    bool bold = false;
};

using StyledText = std::vector<StyledCharacter>;

/// Takes a text as it stands.
StyledText ParsePlainText(std::string_view text);

/// Reads the tags <b>, <size=24> and <color=#rrggbb[aa]> or <color=red>, in any letter case. Anything else between
/// angle brackets is ordinary text, and a tag left open runs to the end.
StyledText ParseRichText(std::string_view text);

/// Makes a player's words safe to put into a text that is read as markup: they show as written.
std::string EscapeMarkup(std::string_view text);

} // namespace engine
