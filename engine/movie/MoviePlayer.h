#pragma once

#include "engine/core/Callback.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Component.h"

#include <filesystem>

namespace engine {

/// Plays a movie file into a texture.
class MoviePlayer : public Component {
public:
    /// Ends in `ready` or `failed`.
    void Load(const std::filesystem::path& file);
    void Play() { m_IsPlaying = true; }
    void Pause() { m_IsPlaying = false; }
    void Stop() { m_IsPlaying = false; }
    bool IsPlaying() const { return m_IsPlaying; }

    /// The one texture that shows every frame. Null until the movie is ready.
    AssetPtr<Texture> Picture() const { return m_Picture; }

    Event<> ready;
    Event<> ended;
    Event<> failed;

private:
    std::shared_ptr<Texture> m_Picture;
    bool m_IsPlaying = false;
};

} // namespace engine
