/*
 * Turns a YAML score into notes timed in seconds. Score::Read goes through the voices, ReadVoice
 * gives each word but a bar line one step, and ReadChord and ReadPitch turn a word into pitches.
 * Whatever cannot be read ends in a Fail on the voice or the score.
 */
#include "tools/pack/sounds/Score.h"

#include "tools/pack/sounds/Instrument.h"

#include <regex>
#include <sstream>

namespace pack {
namespace {

constexpr int SemitonesPerOctave = 12;
constexpr int ReferenceOctave = 4;
constexpr double LongestSeconds = 120;

double ReadPitch(const std::string& name, const Yaml& source) {
    static const std::regex Form("([A-G])([#b]?)([0-8])");
    constexpr int FromA[] = {0, 2, -9, -7, -5, -4, -2};
    std::smatch parts;
    // The match must come first, as the lines below rely on a letter from A to G in front and a
    // digit at the end.
    if (!std::regex_match(name, parts, Form)) source.Fail("'" + name + "' is no note");
    const int accidental = (parts[2] == "#") - (parts[2] == "b");
    // Octaves change at C, so C to G lie below the A of their octave. "C4" gives -9, and "Bb3"
    // gives 2 - 1 - 12 = -11.
    return FromA[name.front() - 'A'] + accidental + (name.back() - '0' - ReferenceOctave) * SemitonesPerOctave;
}

/// The notes of a word such as "C4", "C4+E4" or "C4>G5".
std::vector<Note> ReadChord(const std::string& word, Note note, const Yaml& source) {
    std::vector<Note> chord;
    std::istringstream names(word);
    for (std::string name; std::getline(names, name, '+');) {
        const size_t slide = name.find('>');
        // Without a ">" the position is npos, and substr takes the whole name.
        note.pitch = ReadPitch(name.substr(0, slide), source);
        note.endPitch = slide == std::string::npos ? note.pitch : ReadPitch(name.substr(slide + 1), source);
        chord.push_back(note);
    }
    return chord;
}

/// Adds a voice's notes to the score, and gives the number of its steps.
int ReadVoice(const Yaml& voice, double step, Score& score) {
    voice.AllowOnly({"play", "notes", "volume", "times"});
    Note next{.instrument = Instrument::Find(voice["play"].Text()), .length = step};
    if (!next.instrument) voice.Fail("there is no instrument '" + voice["play"].Text() + "'");
    if (voice["volume"]) next.volume = voice["volume"].Float();

    int steps = 0;
    // Starts behind the notes of earlier voices, so that a "-" at the beginning cannot lengthen
    // them.
    size_t firstSounding = score.notes.size();
    for (int pass = 0; pass < (voice["times"] ? voice["times"].Int() : 1); ++pass) {
        std::istringstream words(voice["notes"].Text());
        for (std::string word; words >> word;) {
            if (word == "|") continue;
            // Rests and holds use up a step too. With a step of 0.25, "C4 - E4" holds C4 for 0.5
            // seconds and starts E4 at 0.5.
            next.start = step * steps++;
            if (word == "-") {
                for (size_t held = firstSounding; held < score.notes.size(); ++held) {
                    score.notes[held].length += step;
                }
                continue;
            }
            // Set for a rest as well, so a "-" after "." finds no notes to lengthen. It is kept
            // between passes, so a pass that opens with "-" holds the last chord of the one
            // before.
            firstSounding = score.notes.size();
            if (word != ".") std::ranges::copy(ReadChord(word, next, voice), std::back_inserter(score.notes));
        }
    }
    return steps;
}

} // namespace

Score Score::Read(const Yaml& source) {
    source.AllowOnly({"step", "loop", "level", "voices"});
    Score score;
    score.loops = source["loop"] && source["loop"].Bool();
    score.level = source["level"] ? source["level"].Float() : 0;
    const double step = source["step"].Float();
    int longest = 0;
    for (const Yaml& voice : source["voices"].Items()) {
        const int steps = ReadVoice(voice, step, score);
        // All voices of a loop must come round together. The first has nothing to be compared
        // with, and in a score that does not loop the longest voice sets the length.
        if (score.loops && longest > 0 && steps != longest) {
            voice.Fail(fmt::format("this voice has {} steps, but the loop has {}", steps, longest));
        }
        longest = std::max(longest, steps);
    }
    score.seconds = longest * step;
    // Also refuses a score of nothing but rests. At a step of 0.25 the limit is 480 steps.
    if (score.notes.empty() || score.seconds <= 0 || score.seconds > LongestSeconds) {
        source.Fail("a score needs notes, and lasts two minutes at most");
    }
    return score;
}

} // namespace pack
