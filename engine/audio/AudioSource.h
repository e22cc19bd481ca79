#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace engine {

struct Voice;

/// Plays one clip at a time. The sound stops when the source is switched off or destroyed.
class AudioSource : public Component {
public:
    /// How a positional sound fades between its two distances.
    enum class Rolloff { Logarithmic, Linear };

    /// These two take effect at the next Play.
    AssetPtr<SoundClip> clip;
    bool loop = false;
    bool playOnEnable = false;
    /// For the game's own play limits: the smaller number outranks. The engine never drops a sound by it.
    int priority = 128;
    /// From 0, heard alike everywhere, to 1, fading with the distance from the listener.
    float spatialBlend = 0;
    Rolloff rolloff = Rolloff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;

    /// Starts the clip from its beginning. Without a clip it only stops.
    void Play();
    void Stop() { m_Voice = nullptr; }
    void SetPaused(bool isPaused);
    /// A paused sound still counts as playing.
    bool IsPlaying() const;

    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    /// The volume that is left at the listener's distance.
    float HeardVolume() const;

    void OnEnabled() override;
    void LateUpdate() override;
    void OnDisabled() override { Stop(); }

private:
    float m_Volume = 1;
    std::shared_ptr<Voice> m_Voice;
};

} // namespace engine
