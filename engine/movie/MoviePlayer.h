#pragma once

#include "engine/core/Callback.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Component.h"

#include <filesystem>

namespace engine {

class MovieDecoder;

/// Plays the pictures of a movie file into a texture.
class MoviePlayer : public Component {
public:
    /// Ends in `ready` or `failed`.
    void Load(const std::filesystem::path& file);
    /// Does nothing unless a movie is loaded and has not ended.
    void Play() { m_IsPlaying = m_Decoder != nullptr; }
    void Pause() { m_IsPlaying = false; }
    /// Lets go of the movie, without raising `ended`.
    void Stop();
    bool IsPlaying() const { return m_IsPlaying; }

    /// The one texture that shows every frame. Null until the movie is ready.
    AssetPtr<Texture> Picture() const { return m_Picture; }

    void Update() override;

    Event<> ready;
    Event<> ended;
    Event<> failed;

private:
    std::shared_ptr<MovieDecoder> m_Decoder;
    std::shared_ptr<Texture> m_Picture;
    double m_Seconds = 0;
    bool m_IsPlaying = false;
};

} // namespace engine
