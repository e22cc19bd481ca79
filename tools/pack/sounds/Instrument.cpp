/*
 * Holds the table of timbres and looks them up by exact name. The table is built at the first call
 * of Find and then stays, so a note can keep the pointer.
 */
#include "tools/pack/sounds/Instrument.h"

#include <algorithm>

namespace pack {

const Instrument* Instrument::Find(std::string_view name) {
    // A partial is ratio, strength and decay: the marimba's {4, 0.25, 24} sounds two octaves above
    // the note at a quarter of the strength.
    static const std::vector<Instrument> All = {
        {"marimba", 0.003, 0.2, {{1, 1, 7}, {4, 0.25, 24}, {9.2, 0.05, 50}}},
        {"bell", 0.002, 0.5, {{1, 1, 3.5}, {2, 0.3, 6}, {3, 0.12, 9}, {5.4, 0.06, 16}}},
        {"piano", 0.005, 0.12, {{1, 1, 3}, {2, 0.45, 5}, {3, 0.2, 8}, {4, 0.08, 11}}},
        {"flute", 0.035, 0.08, {{1, 1, 0.6}, {2, 0.22, 0.8}, {3, 0.09, 1}}},
        {"horn", 0.02, 0.09, {{1, 0.8, 0.8}, {2, 0.5, 1}, {3, 0.33, 1.4}, {4, 0.18, 2}, {5, 0.09, 3}}},
        {"reed", 0.015, 0.05, {{1, 1, 1}, {3, 0.35, 1.5}, {5, 0.14, 2}}},
        {"bass", 0.008, 0.06, {{1, 1, 2.5}, {2, 0.5, 4}, {3, 0.18, 7}}},
        {"drop", 0.003, 0.04, {{1, 1, 16}, {2, 0.15, 30}}},
        {"shaker", 0.002, 0.03, {{1, 1, 45}}, true},
        {"wind", 0.08, 0.12, {{1, 1, 2}}, true},
    };
    const auto found = std::ranges::find(All, name, &Instrument::name);
    return found == All.end() ? nullptr : &*found;
}

} // namespace pack
