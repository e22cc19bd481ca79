/*
 * Mixes the notes of a score into samples and packs them as a WAV file. Synthesise sizes the
 * buffer, lets AddPartial add each partial of each note, and calls MatchLevel last, since the gain
 * depends on the finished mix. EncodeWav needs samples between -1 and 1, which the peak limit of
 * MatchLevel ensures.
 */
#include "tools/pack/sounds/Synthesiser.h"

#include "tools/pack/sounds/Instrument.h"

#include <cmath>
#include <numbers>
#include <random>

namespace pack {
namespace {

constexpr double ReferenceHertz = 440;
constexpr double SemitonesPerOctave = 12;
constexpr double FullTurn = 2 * std::numbers::pi;
/// The root mean square of a sound's loudest tenth of a second.
constexpr double CommonLoudness = 0.14;
constexpr size_t LoudnessWindow = SampleRate / 10;
/// Leaves room for music and effects to play together.
constexpr double HighestPeak = 0.5;

size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SampleRate));
}

void AddPartial(const Note& note, const Instrument::Partial& partial, std::vector<float>& samples) {
    const Instrument& instrument = *note.instrument;
    const size_t start = ToSamples(note.start);
    const size_t held = ToSamples(note.length);
    const size_t count = held + ToSamples(instrument.release);
    // The factor for one sample: over all held samples it multiplies up to the whole slide, so an
    // octave upwards doubles the frequency.
    const double slide = std::exp2((note.endPitch - note.pitch) / SemitonesPerOctave / held);
    const double fading = std::exp(-partial.decay / SampleRate);
    // The phase step of one sample, in radians: about 0.086 for 440 Hz.
    double turn = FullTurn * ReferenceHertz * partial.ratio * std::exp2(note.pitch / SemitonesPerOctave) / SampleRate;
    double strength = note.volume * partial.strength;
    double phase = 0;
    double noise = 0;
    // Seeded from the note's start, so the same score gives the same noise each time.
    std::minstd_rand random(start + 1);
    for (size_t index = 0; index < count; ++index) {
        double wave = 0;
        if (instrument.isNoise) {
            // Moves part of the way towards a new random value. A higher note has a larger turn
            // and is smoothed less; at 1 the noise passes unsmoothed.
            noise += (2.0 * random() / std::minstd_rand::max() - 1 - noise) * std::min(turn, 1.0);
            wave = noise;
        } else if (turn < std::numbers::pi) {
            wave = std::sin(phase);
        }
        // The attack is a divisor and must be above zero.
        const double swell = std::min(1.0, index / (instrument.attack * SampleRate));
        const double release = index < held ? 1 : static_cast<double>(count - index) / (count - held);
        // Wraps the ringing of a loop round to its start. In other scores the buffer reaches to
        // the last note's end, so nothing wraps.
        samples[(start + index) % samples.size()] += static_cast<float>(wave * strength * swell * release);
        phase += turn;
        strength *= fading;
        // The slide stops when the note is let go, and the release keeps the final pitch.
        if (index < held) turn *= slide;
    }
}

void MatchLevel(std::vector<float>& samples, double decibels) {
    double peak = 0;
    double energy = 0;
    double mostEnergy = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        peak = std::max<double>(peak, std::abs(samples[index]));
        energy += samples[index] * samples[index];
        // Drops the sample that leaves the window, so `energy` covers the latest 3200 samples at
        // most.
        if (index >= LoudnessWindow) energy -= samples[index - LoudnessWindow] * samples[index - LoudnessWindow];
        mostEnergy = std::max(mostEnergy, energy);
    }
    // Silence has no level, and the gain would divide by zero.
    if (peak == 0) return;
    const double wanted = CommonLoudness * std::pow(10, decibels / 20);
    // The smaller gain wins: a loudness of 0.1 asks for 1.4 at 0 decibels, but a peak of 1 allows
    // only 0.5.
    const double gain = std::min(wanted / std::sqrt(mostEnergy / LoudnessWindow), HighestPeak / peak);
    for (float& sample : samples) {
        sample *= static_cast<float>(gain);
    }
}

template <class Integer>
void Append(std::string& bytes, Integer value) {
    for (size_t index = 0; index < sizeof(Integer); ++index) {
        // Lowest byte first, as WAV wants it. The type of the value decides how many bytes are
        // written.
        bytes += static_cast<char>(value >> (8 * index));
    }
}

} // namespace

std::vector<float> Synthesise(const Score& score) {
    size_t count = ToSamples(score.seconds);
    for (const Note& note : score.notes) {
        const size_t end = ToSamples(note.start) + ToSamples(note.length) + ToSamples(note.instrument->release);
        // A loop keeps its exact length; any other score grows to let its last note fade out.
        if (!score.loops) count = std::max(count, end);
    }
    // At least one sample, as AddPartial takes a remainder by the size.
    std::vector<float> samples(std::max<size_t>(count, 1));
    for (const Note& note : score.notes) {
        for (const Instrument::Partial& partial : note.instrument->partials) {
            AddPartial(note, partial, samples);
        }
    }
    MatchLevel(samples, score.level);
    return samples;
}

std::string EncodeWav(const std::vector<float>& samples) {
    // What follows the size field besides the samples: 4 bytes of "WAVE", 24 of the format chunk
    // and 8 of the data chunk's head.
    constexpr uint32_t HeaderRest = 36;
    constexpr uint32_t FormatSize = 16;
    constexpr uint16_t PlainSamples = 1;
    constexpr uint16_t Channels = 1;
    constexpr uint16_t SampleSize = sizeof(int16_t);
    const auto dataSize = static_cast<uint32_t>(samples.size() * SampleSize);
    std::string bytes = "RIFF";
    Append(bytes, HeaderRest + dataSize);
    bytes += "WAVEfmt ";
    Append(bytes, FormatSize);
    Append(bytes, PlainSamples);
    Append(bytes, Channels);
    Append<uint32_t>(bytes, SampleRate);
    Append<uint32_t>(bytes, SampleRate * SampleSize);
    Append(bytes, SampleSize);
    Append<uint16_t>(bytes, SampleSize * 8);
    bytes += "data";
    Append(bytes, dataSize);
    for (const float sample : samples) {
        Append(bytes, static_cast<int16_t>(std::lround(sample * INT16_MAX)));
    }
    return bytes;
}

} // namespace pack
