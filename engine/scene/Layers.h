#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An object is on one of 32 layers, by which cameras and hit tests choose what they see.
constexpr int LayerCount = 32;

/// Gives a layer the name by which templates and code refer to it. The result is there to initialise a static with.
bool NameLayer(int layer, std::string name);

/// "Default" is 0 and "UI" is 5 from the start.
std::optional<int> LayerByName(std::string_view name);

} // namespace engine
