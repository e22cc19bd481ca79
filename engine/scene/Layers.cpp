/*
 * Keeps one table of layer names for the whole program.
 */
#include "engine/scene/Layers.h"

#include <map>

namespace engine {
namespace {

auto& Names() {
    // Built on first use, so static initialisers in other files can already call NameLayer.
    static std::map<std::string, int, std::less<>> names = {{"Default", 0}, {"UI", 5}};
    return names;
}

} // namespace

bool NameLayer(int layer, std::string name) {
    // A name that is taken keeps its first number, and the result is false.
    return Names().emplace(std::move(name), layer).second;
}

std::optional<int> LayerByName(std::string_view name) {
    const auto entry = Names().find(name);
    if (entry == Names().end()) return std::nullopt;
    return entry->second;
}

} // namespace engine
