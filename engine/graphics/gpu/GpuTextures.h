#pragma once

#include "engine/graphics/Texture.h"

#include <map>
#include <memory>

namespace engine {

class RenderTexture;

/// The graphics device's copies of textures, with their colours multiplied by alpha.
class GpuTextures {
public:
    GpuTextures() = default;
    GpuTextures(const GpuTextures&) = delete;
    ~GpuTextures();

    /// Binds the texture to the active unit, after uploading what the device lacks of it.
    void Bind(const Texture& texture);
    /// The framebuffer that draws into `target`. Once it has a depth buffer, it keeps it.
    unsigned Framebuffer(const RenderTexture& target, bool needsDepth = false);
    /// Frees the copies of the textures that are gone.
    void Sweep();

private:
    struct Copy {
        unsigned texture = 0;
        unsigned framebuffer = 0;
        unsigned depthBuffer = 0;
    };

    Copy& BindCopy(const Texture& texture);
    static void Free(const Copy& copy);

    std::map<std::weak_ptr<void>, Copy, std::owner_less<>> m_Copies;
};

} // namespace engine
