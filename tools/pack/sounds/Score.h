#pragma once

#include "tools/pack/core/Yaml.h"

namespace pack {

struct Instrument;

/// One sound of one instrument. Pitches are semitones above the A of 440 Hz, and times are seconds.
struct Note {
    const Instrument* instrument = nullptr;
    double start = 0;
    double length = 0;
    double pitch = 0;
    /// Where the pitch has slid to by the note's end.
    double endPitch = 0;
    double volume = 1;
};

/// A tune or an effect, as docs/content-sounds.md describes it.
struct Score {
    /// Throws a ContentError for anything that it cannot read.
    static Score Read(const Yaml& source);

    std::vector<Note> notes;
    /// Without the ringing of the last notes.
    double seconds = 0;
    bool loops = false;
    /// In decibels from the common level.
    double level = 0;
};

} // namespace pack
