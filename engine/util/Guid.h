#pragma once

#include <string>

namespace engine {

/// A new random identifier, such as "3f2504e0-4f89-41d3-9a0c-0305e82c3301". It never comes from the game's seed.
std::string NewGuid();

} // namespace engine
