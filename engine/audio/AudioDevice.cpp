/*
 * Keeps a track for each started voice and drives it from Update. Play only queues the track,
 * which watches its voice through a weak pointer, so the caller's shared pointer keeps the sound
 * alive. Update claims a mixer channel, passes on volume and pause, and drops tracks whose voice
 * has ended or been let go.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClip.h"

namespace engine {
namespace {

constexpr std::size_t RememberedClips = 1000;

} // namespace

AudioDevice::AudioDevice(bool wantsSound) : m_Mixer(wantsSound ? Mixer::Open() : nullptr) {}

AudioDevice::~AudioDevice() = default;

std::shared_ptr<Voice> AudioDevice::Play(Voice voice) {
    m_Played.push_back(voice.clip->Name());
    if (m_Played.size() > RememberedClips) m_Played.pop_front();

    // The sound starts at the next update, so that what its holder sets in this frame holds from the first sample.
    auto playing = std::make_shared<Voice>(std::move(voice));
    m_Tracks.push_back({playing});
    return playing;
}

void AudioDevice::Update(float seconds) {
    for (Track& track : m_Tracks) {
        if (Advance(track, seconds)) continue;
        if (track.channel >= 0) m_Mixer->Release(track.channel);
        // Expires the weak pointer by hand, so that the erase below also takes ended voices that
        // their holder still keeps.
        track.voice.reset();
    }
    std::erase_if(m_Tracks, [](const Track& track) { return track.voice.expired(); });
}

void AudioDevice::SetSuspended(bool isSuspended) {
    m_IsSuspended = isSuspended;
    // A step of zero seconds hands the new state to the mixer at once without advancing any clock.
    Update(0);
}

std::vector<std::string> AudioDevice::NowPlaying() const {
    std::vector<std::string> names;
    for (const Track& track : m_Tracks) {
        if (const auto voice = track.voice.lock()) names.push_back(voice->clip->Name());
    }
    return names;
}

bool AudioDevice::Advance(Track& track, float seconds) {
    const std::shared_ptr<Voice> voice = track.voice.lock();
    if (!voice) return false;

    const bool isHeld = voice->isPaused || m_IsSuspended;
    // Asked for only while no time has been played: a voice that found every channel taken runs
    // out silently instead of starting late.
    if (m_Mixer && track.channel < 0 && track.secondsPlayed == 0 && !isHeld) track.channel = m_Mixer->Start(*voice);
    if (!isHeld) track.secondsPlayed += seconds;

    if (track.channel >= 0) {
        m_Mixer->Steer(track.channel, voice->volume, isHeld);
        voice->hasEnded = !m_Mixer->IsPlaying(track.channel);
    } else {
        voice->hasEnded = !voice->loop && track.secondsPlayed >= voice->clip->Seconds();
    }
    return !voice->hasEnded;
}

} // namespace engine
