/*
 * Synthesises short scores written as YAML and measures the samples: their length, pitch and peak.
 * Faulty scores must end in a `ContentError`, whether reading or synthesis finds the mistake.
 */
#include "tools/pack/sounds/Synthesiser.h"
#include "engine/audio/SoundClip.h"

#include <gtest/gtest.h>

namespace pack {
namespace {

std::vector<float> Play(const std::string& score) {
    return Synthesise(Score::Read(Yaml::Parse(score, "score.yaml")));
}

TEST(Synthesiser, ALoopHasItsPitchAndItsExactLength) {
    // The notes fill four steps of 0.5 seconds, as the bar takes no time, so the loop lasts 2
    // seconds with no tail after it.
    const auto samples = Play("{step: 0.5, loop: true, voices: [{play: flute, notes: A4 - | . .}]}");
    EXPECT_FLOAT_EQ(engine::SoundClip(EncodeWav(samples)).Seconds(), 2);
    // Each period crosses zero upwards once, so the crossings of the first second, through which
    // A4 is held, give its 440 Hz.
    int rises = 0;
    for (int index = 1; index < SampleRate; ++index) {
        rises += samples[index - 1] < 0 && samples[index] >= 0;
    }
    EXPECT_NEAR(rises, 440, 1);
}

TEST(Synthesiser, NothingClipsHoweverLoudItIsWritten) {
    const auto samples = Play("{step: 0.1, level: 30, voices: [{play: horn, notes: C4+E4+G4+C5, volume: 9}]}");
    // The peak is the larger of the highest sample and the negated lowest, held to half of full
    // scale with a little room for rounding.
    EXPECT_LE(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.501f);
}

TEST(Synthesiser, ABadScoreIsRefused) {
    for (const char* score : {
             "{step: 0.1, voices: [{play: kazoo, notes: C4}]}",
             "{step: 0.1, voices: [{play: bell, notes: H4}]}",
             "{step: 0, voices: [{play: bell, notes: C4}]}",
             "{step: 0.1, loop: true, voices: [{play: bell, notes: C4 D4}, {play: bass, notes: C2}]}",
         }) {
        EXPECT_THROW(Play(score), ContentError) << score;
    }
}

} // namespace
} // namespace pack
