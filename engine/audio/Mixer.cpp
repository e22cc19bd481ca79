/*
 * Plays voices on SDL_mixer channels, whose numbers are the indices into m_Channels. Start
 * converts a clip, or reuses its cached samples, and occupies a slot; Steer and IsPlaying then
 * work on that number until Release frees it. A channel that has run out stays occupied until it
 * is released.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {
namespace {

constexpr int SampleRate = 44'100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int Forever = -1;

int MixerVolume(float volume) {
    // Half volume gives 64 of 128. Negative input becomes 0, because Mix_Volume takes a negative
    // number as a query and changes nothing.
    return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME)) : 0;
}

} // namespace

std::unique_ptr<Mixer> Mixer::Open() {
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Stereo, BufferSamples, nullptr, 0) != 0) {
        Log(LogLevel::Warning, std::string("playing without sound: ") + Mix_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(ChannelCount);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    // Both holders of the samples are emptied first, so that Mix_FreeChunk runs while the audio
    // device is still open.
    m_Channels = {};
    m_Converted.clear();
    Mix_CloseAudio();
}

int Mixer::Start(const Voice& voice) {
    const auto free = std::ranges::find(m_Channels, nullptr);
    if (free == m_Channels.end()) return -1;
    *free = SamplesOf(voice.clip);
    // A failed conversion has left null in the slot, so it still counts as free.
    if (!*free) return -1;

    const int channel = static_cast<int>(free - m_Channels.begin());
    // Set before playing, so that the first samples are not heard at the volume of the channel's
    // previous sound.
    Mix_Volume(channel, MixerVolume(voice.volume));
    Mix_PlayChannel(channel, free->get(), voice.loop ? Forever : 0);
    return channel;
}

void Mixer::Steer(int channel, float volume, bool isPaused) {
    Mix_Volume(channel, MixerVolume(volume));
    if (isPaused) {
        Mix_Pause(channel);
    } else if (Mix_Paused(channel)) {
        Mix_Resume(channel);
    }
}

bool Mixer::IsPlaying(int channel) const {
    return Mix_Playing(channel) != 0;
}

void Mixer::Release(int channel) {
    // Halted before the reference goes, since that may be the last one and free the samples.
    Mix_HaltChannel(channel);
    m_Channels[channel] = nullptr;
}

std::shared_ptr<Mix_Chunk> Mixer::SamplesOf(const std::shared_ptr<const SoundClip>& clip) {
    // Samples of a vanished clip that still sound are kept alive by their slot in m_Channels.
    std::erase_if(m_Converted, [](const Converted& converted) { return converted.clip.expired(); });
    for (const Converted& converted : m_Converted) {
        if (converted.clip.lock() == clip) return converted.samples;
    }
    const std::string& wav = clip->Wav();
    Mix_Chunk* const samples = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), SDL_TRUE);
    if (!samples) return nullptr;
    return m_Converted.emplace_back(Converted{clip, {samples, &Mix_FreeChunk}}).samples;
}

} // namespace engine
