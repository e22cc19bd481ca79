#pragma once

#include "engine/core/Asset.h"

namespace engine {

/// A sound effect or a piece of music.
class SoundClip : public Asset {
public:
    static constexpr std::string_view Kind = "sound";

    /// Takes the bytes of a WAV file. Throws std::runtime_error when they are none.
    explicit SoundClip(std::string wav);

    float Seconds() const { return m_Seconds; }
    const std::string& Wav() const { return m_Wav; }

private:
    std::string m_Wav;
    float m_Seconds = 0;
};

} // namespace engine
