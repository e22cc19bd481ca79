#pragma once

#include "engine/graphics/Texture.h"

#include <cstdint>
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
    /// Has a worker decode the texture's picture, if it is not on the device yet, so that its binding need not.
    void DecodeAhead(const Texture& texture);
    /// Uploads the texture if the device has no copy of it yet. True when it did. It leaves the texture bound.
    bool UploadAhead(const Texture& texture);
    /// The framebuffer that draws into `target`. It has no depth buffer: nothing that is drawn tests depth.
    unsigned Framebuffer(const RenderTexture& target);
    /// Frees the copies of the textures that are gone, and when `sceneLoadedAt` has changed, all but those drawn into.
    void Sweep(double sceneLoadedAt);
    /// What the device keeps of the textures, in bytes.
    std::int64_t Bytes() const;

private:
    struct Copy {
        unsigned texture = 0;
        unsigned framebuffer = 0;
        std::int64_t bytes = 0;
        /// What is drawn into or patched cannot be made again from the texture, so a new scene keeps it.
        bool isDeviceOnly = false;
    };

    static void Upload(const Texture& texture, int firstRow, int endRow);
    static void UploadPatches(const Texture& texture);
    Copy& BindCopy(const Texture& texture);
    static void Free(const Copy& copy);

    std::map<std::weak_ptr<void>, Copy, std::owner_less<>> m_Copies;
    double m_SceneLoadedAt = 0;
};

} // namespace engine
