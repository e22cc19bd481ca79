/*
 * Turns a component's settings into one Voice of the AudioDevice. Play replaces the held voice,
 * and letting go of it is what stops the sound. LateUpdate recomputes the volume from the
 * listener's distance, so a moving source fades as it plays.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Describe.h"
#include "engine/scene/World.h"

DESCRIBE(engine::AudioSource, engine::Component) {
    OPTIONAL_FIELD(clip);
    FIELD(loop);
    FIELD(playOnEnable);
    PROPERTY("volume", Volume, SetVolume);
}

namespace engine {

void AudioSource::Play() {
    Stop();
    if (clip) m_Voice = Service<AudioDevice>().Play({.clip = clip, .loop = loop, .volume = HeardVolume()});
}

void AudioSource::SetPaused(bool isPaused) {
    if (m_Voice) m_Voice->isPaused = isPaused;
}

bool AudioSource::IsPlaying() const {
    return m_Voice && !m_Voice->hasEnded;
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
}

float AudioSource::HeardVolume() const {
    if (spatialBlend <= 0) return m_Volume;
    const float distance =
        std::min(glm::distance(GetObject().WorldPosition(), Service<AudioDevice>().listener), maxDistance);
    // Also keeps the linear division off zero: with equal distances, the capped distance always
    // returns here.
    if (distance <= minDistance) return m_Volume;

    const float share =
        rolloff == Rolloff::Linear ? (maxDistance - distance) / (maxDistance - minDistance) : minDistance / distance;
    // With minDistance 1, distance 4 and logarithmic rolloff the share is 0.25; a blend of 0.5
    // then leaves 0.625 of the volume.
    return m_Volume * std::lerp(1.0f, share, spatialBlend);
}

void AudioSource::OnEnabled() {
    if (playOnEnable) Play();
}

void AudioSource::LateUpdate() {
    if (m_Voice) m_Voice->volume = HeardVolume();
}

} // namespace engine
