#pragma once

#include "engine/core/Math.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Mixer;
class SoundClip;

/// One playing of a clip. Its holder steers it through these fields, and stops it by letting go of it.
struct Voice {
    std::shared_ptr<const SoundClip> clip;
    bool loop = false;
    float volume = 1;
    bool isPaused = false;
    /// Set by the device.
    bool hasEnded = false;
};

/// The service that plays voices. Without a sound card nothing is heard, and a voice ends by frame time.
class AudioDevice {
public:
    /// Falls silent by itself when the machine has no sound card.
    explicit AudioDevice(bool wantsSound);
    ~AudioDevice();

    std::shared_ptr<Voice> Play(Voice voice);
    /// Passes on the changes to the voices, and ends those that are over. Once a frame.
    void Update(float seconds);
    /// Holds all sound while the game is in the background.
    void SetSuspended(bool isSuspended);

    /// The names of the latest clips that were started, oldest first.
    const std::deque<std::string>& Played() const { return m_Played; }
    std::vector<std::string> NowPlaying() const;

    /// Where positional sounds are heard from.
    Vec3 listener{};

private:
    struct Track {
        std::weak_ptr<Voice> voice;
        /// The mixer's channel, or below 0 for none.
        int channel = -1;
        float secondsPlayed = 0;
    };

    /// False once the track is over.
    bool Advance(Track& track, float seconds);

    std::unique_ptr<Mixer> m_Mixer;
    std::vector<Track> m_Tracks;
    std::deque<std::string> m_Played;
    bool m_IsSuspended = false;
};

} // namespace engine
