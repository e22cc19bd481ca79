#pragma once

#include "engine/scene/Layers.h"

#include <cstdint>
#include <vector>

namespace engine {

class Binder;
class Value;

/// One bit for each layer.
using LayerMask = std::uint32_t;

inline constexpr LayerMask AllLayers = ~LayerMask{0};

/// Empty for a number that is no layer.
constexpr LayerMask MaskOf(int layer) {
    return layer >= 0 && layer < LayerCount ? LayerMask{1} << layer : 0;
}

/// A mask as a template writes it: a list of layer names or numbers.
struct LayerList {
    void ReadFrom(const Value& value, Binder& binder);

    LayerMask mask = AllLayers;
};

/// Gives a sorting layer its rank: higher ranks are drawn later, and "Default" has 0. The result is there to
/// initialise a static with.
bool NameSortingLayer(int rank, std::string name);

/// 0 for an empty or unknown name.
int SortingRank(const std::string& name);

} // namespace engine
