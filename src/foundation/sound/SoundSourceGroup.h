#pragma once

#include "foundation/sound/SoundPlayer.h"

namespace SoundControl {

/// The players of one category, under a master volume.
class SoundSourceGroup : public Tracked {
public:
    /// As the start of a fade: wherever each player's volume is.
    static constexpr float PresentVolume = -1;

    void AddPlayer(Ref<SoundPlayer> player);
    /// Those still playing, in the order in which they joined.
    std::vector<Ref<SoundPlayer>> soundPlayers() const;
    /// The one that joined last; empty once it has ended.
    Ref<SoundPlayer> lastSoundPlayer() const;

    float masterVolume() const { return m_masterVolume; }
    void SetMasterVolume(float volume);

    void Stop();
    void Pause(bool pause);
    void FadeInStart(float fadeTime, float startVolume);
    void FadeOutStart(FadeType type, float fadeTime);
    void DuckingStart(float duckingTime, float nextVolume);

private:
    std::vector<Ref<SoundPlayer>> m_soundPlayers;
    float m_masterVolume = 1;
};

} // namespace SoundControl
