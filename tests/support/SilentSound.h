/*
 * Builds a silent WAV clip in memory, so that no sound file is needed.
 */
#pragma once

#include "engine/audio/SoundClip.h"

/// One second of 8-bit mono silence at 8000 Hz.
inline engine::AssetPtr<engine::SoundClip> SilentSecond(std::string name) {
    using namespace std::string_literals;
    const std::string header =
        "RIFF\x64\x1F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"s + "data\x40\x1F\0\0"s;
    // Samples of 8 bits are unsigned in WAV, so silence is the middle value 0x80, not 0.
    auto clip = std::make_shared<engine::SoundClip>(header + std::string(8000, '\x80'));
    clip->SetName(std::move(name));
    return clip;
}
