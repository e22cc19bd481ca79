#pragma once

#include "foundation/Engine.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Graphic;
}

/// The event windows take their colours from master texts in HTML notation: "#" and RGB, RGBA, RRGGBB or RRGGBBAA.
/// A text that does not parse leaves the part as the template made it.
namespace EventColoring {

std::optional<Color> ParseHtmlColor(std::string_view text);
void SetTargetsColor(const Ref<Graphic>& graphic, std::string_view text);
void SetTargetsListColor(const std::vector<Ref<Graphic>>& graphics, std::string_view text);

} // namespace EventColoring
