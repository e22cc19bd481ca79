/*
 * Plays a movie by a clock of its own: Load shows the first frame, and Update adds the unscaled
 * frame time and skips ahead to the frame that is due.
 */
#include "engine/movie/MoviePlayer.h"

#include "engine/movie/MovieDecoder.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"

DESCRIBE(engine::MoviePlayer, engine::Component) {}

namespace engine {

void MoviePlayer::Load(const std::filesystem::path& file) {
    Stop();
    m_Decoder = MovieDecoder::Open(file);
    if (!m_Decoder) {
        failed();
        return;
    }
    m_Picture = std::make_shared<Texture>(m_Decoder->Picture());
    ready();
}

void MoviePlayer::Stop() {
    m_IsPlaying = false;
    m_Decoder = nullptr;
    m_Seconds = 0;
}

void MoviePlayer::Update() {
    if (!m_IsPlaying) return;
    m_Seconds += Time::UnscaledDelta();
    if (m_Seconds < m_Decoder->FrameEnd()) return;
    while (m_Seconds >= m_Decoder->FrameEnd()) {
        if (m_Decoder->NextFrame()) continue;
        // Comes before the event, so that a listener may load the next movie without having it
        // stopped here.
        Stop();
        ended();
        return;
    }
    m_Picture->SetPixels(m_Decoder->Picture());
}

} // namespace engine
