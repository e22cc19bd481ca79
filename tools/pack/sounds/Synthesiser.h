#pragma once

#include "tools/pack/sounds/Score.h"

namespace pack {

inline constexpr int SampleRate = 32000;

/// The score as mono samples, brought to the common loudness as far as its peaks leave room. What rings on past the
/// end of a loop is heard at its start, so that it has no seam.
std::vector<float> Synthesise(const Score& score);

/// The bytes of a 16-bit WAV file.
std::string EncodeWav(const std::vector<float>& samples);

} // namespace pack
