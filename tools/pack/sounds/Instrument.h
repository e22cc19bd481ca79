#pragma once

#include <string_view>
#include <vector>

namespace pack {

/// A timbre: a few sine waves, or else noise that is the brighter the higher the note.
struct Instrument {
    struct Partial {
        /// Of its frequency to the note's.
        double ratio = 1;
        double strength = 1;
        /// How fast it dies away: by the factor e this many times a second.
        double decay = 0;
    };

    /// Null for an unknown name.
    static const Instrument* Find(std::string_view name);

    std::string_view name;
    /// The seconds in which a note swells, and in which it fades once it is let go.
    double attack = 0;
    double release = 0;
    std::vector<Partial> partials;
    bool isNoise = false;
};

} // namespace pack
