#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One bit for each of the layers 0 to 31.
using LayerMask = std::uint32_t;

inline constexpr int LayerCount = 32;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

/// Empty for a number that is no layer.
constexpr LayerMask MaskOf(int layer) {
    return layer >= 0 && layer < LayerCount ? LayerMask{1} << layer : 0;
}

/// The names that the game gives to object layers and to sorting layers. Both start with only "Default".
namespace Layers {

void Name(int layer, std::string name);
/// -1 for an unknown name.
int Find(std::string_view name);

/// `names` go from back to front, and include "Default".
void SetSortingLayers(std::vector<std::string> names);
/// The place of a sorting layer. An empty or unknown name has that of "Default".
int SortingRank(std::string_view name);

} // namespace Layers

} // namespace engine
