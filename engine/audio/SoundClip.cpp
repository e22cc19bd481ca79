/*
 * Decodes the WAV once to reject bad bytes and measure the length, then keeps only the original
 * bytes.
 */
#include "engine/audio/SoundClip.h"

#include <SDL.h>

namespace engine {

SoundClip::SoundClip(std::string wav) : m_Wav(std::move(wav)) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(m_Wav.data(), static_cast<int>(m_Wav.size())), SDL_TRUE, &format, &samples,
                        &size)) {
        throw std::runtime_error(std::string("not a WAV file: ") + SDL_GetError());
    }
    SDL_FreeWAV(samples);
    // For 16-bit stereo this is 4 bytes, so 176,400 bytes at 44,100 Hz last one second.
    const int bytesPerFrame = format.channels * SDL_AUDIO_BITSIZE(format.format) / CHAR_BIT;
    m_Seconds = static_cast<float>(size / bytesPerFrame) / static_cast<float>(format.freq);
}

} // namespace engine
