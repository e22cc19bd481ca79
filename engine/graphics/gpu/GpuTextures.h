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
    GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    ~GpuTextures();

    /// Binds the texture to the active unit, after uploading what the device lacks of it.
    void Bind(const Texture& texture);
    /// Has a worker decode the texture's picture, if it is not on the device yet, so that its binding need not.
    void DecodeAhead(const Texture& texture);
    /// Counts the texture's copy as drawn now, so that the budget keeps it for a while: it is about to be drawn. False
    /// when the device has no copy.
    bool KeepForDrawing(const Texture& texture);
    /// Sends a part of the texture that the device lacks, a few megabytes at most, so that a large picture is spread
    /// over several frames. True when it sent any; false once the device has it all. It leaves the texture bound.
    bool UploadAhead(const Texture& texture);
    /// The framebuffer that draws into `target`. It has no depth buffer: nothing that is drawn tests depth.
    unsigned Framebuffer(const RenderTexture& target);
    /// Frees the copies of the textures that are gone, and when `sceneLoadedAt` has changed, all but those drawn into.
    /// Beyond the budget, it also frees the copies that have not been drawn for a while, the longest undrawn first: a
    /// hidden picture that something still holds, such as a closed window's or an icon shown once, costs the device
    /// nothing until it is drawn again. `now` is in seconds, on a clock that goes on across scenes.
    void Sweep(double sceneLoadedAt, double now);
    /// The bytes of the copies that can be made again from their textures, beyond which the device lets go of those
    /// not drawn for a while.
    void SetBudget(std::int64_t bytes) { m_Budget = bytes; }
    /// What the device keeps of the textures, in bytes.
    std::int64_t Bytes() const;

private:
    struct Copy {
        unsigned texture = 0;
        unsigned framebuffer = 0;
        std::int64_t bytes = 0;
        /// What is drawn into or patched cannot be made again from the texture, so a new scene keeps it.
        bool isDeviceOnly = false;
        /// When it was last bound, on the clock of the sweeps.
        double drawnAt = 0;
        /// The stored picture of its texture, which is told when the copy goes, so that it may be decoded ahead again.
        std::weak_ptr<TexturePicture> picture;
        /// The levels still to send of a picture sent ahead part by part, and the first level and row not yet sent.
        TexturePicture::Levels unsent;
        int unsentLevel = 0;
        int unsentRow = 0;
    };

    static void Upload(Copy& copy, const Texture& texture, int firstRow, int endRow);
    static void UploadPatches(const Texture& texture);
    Copy& BindCopy(const Texture& texture);
    static void Free(const Copy& copy);
    /// Sends the next rows of the levels that wait, up to `bytes`, or all of them, and lets go of the rows sent.
    static void SendUnsent(Copy& copy, std::int64_t bytes);
    /// Frees the longest undrawn copies beyond the budget.
    void KeepWithinBudget();

    std::map<std::weak_ptr<void>, Copy, std::owner_less<>> m_Copies;
    double m_SceneLoadedAt = 0;
    double m_Now = 0;
    std::int64_t m_Budget;
};

} // namespace engine
