#pragma once

#include "tools/pack/core/Yaml.h"

#include <glm/vec2.hpp>

namespace pack {

/// The fields of a RectTransform for the short forms in `written`. `usualSize` holds where they give no size, and
/// without that too a rectangle that is not placed at all fills its parent.
engine::Value RectangleFields(const Yaml& written, std::optional<glm::vec2> usualSize);

} // namespace pack
