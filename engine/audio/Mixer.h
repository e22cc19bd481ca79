#pragma once

#include <array>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace engine {

class SoundClip;
struct Voice;

/// The sound card's channels. Only AudioDevice uses it.
class Mixer {
public:
    /// Null when the machine has no sound card.
    static std::unique_ptr<Mixer> Open();
    ~Mixer();

    /// The channel, which is the caller's until Release. Below 0 when none is free.
    int Start(const Voice& voice);
    void Steer(int channel, float volume, bool isPaused);
    bool IsPlaying(int channel) const;
    void Release(int channel);

private:
    static constexpr int ChannelCount = 64;

    /// A clip in the card's own sample format.
    struct Converted {
        std::weak_ptr<const SoundClip> clip;
        std::shared_ptr<Mix_Chunk> samples;
    };

    Mixer() = default;
    std::shared_ptr<Mix_Chunk> SamplesOf(const std::shared_ptr<const SoundClip>& clip);

    std::vector<Converted> m_Converted;
    /// What each channel plays; null for a free one.
    std::array<std::shared_ptr<Mix_Chunk>, ChannelCount> m_Channels;
};

} // namespace engine
