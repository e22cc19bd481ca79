/*
 * Turns a template's list of layers into a bit mask, and keeps one table of sorting ranks for the
 * whole program.
 */
#include "engine/graphics/Layers.h"

#include "engine/core/Value.h"
#include "engine/scene/Binder.h"

#include <map>

namespace engine {

namespace {

// Made at the first call, so that statics in other source files can register names while they are
// initialised.
std::map<std::string, int>& SortingRanks() {
    static std::map<std::string, int> ranks;
    return ranks;
}

} // namespace

void LayerList::ReadFrom(const Value& value, Binder& binder) {
    binder.Expect(value.IsArray(), "a list of layers", value);
    mask = 0;
    for (const Value& item : value.Items()) {
        // An unknown name becomes -1, for which MaskOf gives 0.
        const LayerMask layer = MaskOf(item.IsInteger() ? item.AsInt() : LayerByName(item.AsString()).value_or(-1));
        if (layer == 0) binder.Fail(item.Dump() + " is no layer");
        mask |= layer;
    }
}

bool NameSortingLayer(int rank, std::string name) {
    // A name given twice keeps its first rank and returns false.
    return SortingRanks().emplace(std::move(name), rank).second;
}

int SortingRank(const std::string& name) {
    if (name.empty()) return 0;
    const auto found = SortingRanks().find(name);
    return found != SortingRanks().end() ? found->second : 0;
}

} // namespace engine
