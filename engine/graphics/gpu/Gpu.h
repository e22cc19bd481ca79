#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/gpu/GpuProgram.h"
#include "engine/graphics/gpu/GpuTextures.h"

#include <array>
#include <map>

namespace engine {

/// The graphics device: it turns draw lists into OpenGL ES calls. It lives while its host has a context.
class Gpu {
public:
    Gpu();
    Gpu(const Gpu&) = delete;
    ~Gpu();

    /// Null in a run that has not drawn anything.
    static Gpu* Current();

    /// What is drawn into `standIn` goes straight to the window.
    void SetWindow(const RenderTexture* standIn) { m_Window = standIn; }

    void Clear(const RenderTexture& target, const Color& color);
    void Draw(const DrawList& list, const RenderTexture& target);
    Bitmap ReadBack(const RenderTexture& source);
    /// Waits until everything drawn so far is on its target, so that a frame's cost can be timed.
    void Finish();
    void CompileShaders();
    /// Frees the copies of the textures that are gone, of all that a new scene may not draw, and beyond the budget of
    /// those not drawn for a while. `now` is in seconds, on a clock that goes on across scenes.
    void FreeUnusedTextures(double sceneLoadedAt, double now) { m_Textures.Sweep(sceneLoadedAt, now); }
    void SetTextureBudget(std::int64_t bytes) { m_Textures.SetBudget(bytes); }
    /// Uploads a part of a texture that the device lacks before anything draws it. True when it sent any.
    bool UploadAhead(const Texture& texture) { return m_Textures.UploadAhead(texture); }
    /// Keeps the device's copy of a texture that is about to be drawn, whatever the budget, for a while. False when
    /// the device has none.
    bool KeepForDrawing(const Texture& texture) { return m_Textures.KeepForDrawing(texture); }
    /// What the device keeps of the textures, in bytes.
    std::int64_t TextureBytes() const { return m_Textures.Bytes(); }

private:
    /// Starts the decoding of the pictures that the batches are the first to draw, side by side.
    void DecodeAhead(const std::vector<DrawList::Batch>& batches);
    void BindTarget(const RenderTexture& target);
    /// The first row of the clip as the device counts the target's rows.
    int FirstRow(const DrawList::Clip& clip, const RenderTexture& target) const;
    void CopyWindowToStandIn();
    void BindTextures(const Texture* mainTexture, const Material& material);
    void DrawBatch(const DrawList::Batch& batch, const Mat4& toClipSpace, const RenderTexture& target);
    const GpuProgram& ProgramOf(const Shader& shader);

    GpuTextures m_Textures;
    std::map<const Shader*, GpuProgram> m_Programs;
    /// The vertices, and the indices.
    std::array<unsigned, 2> m_Buffers{};
    const RenderTexture* m_Window = nullptr;
    Texture m_White{1, 1, WhitePixel};
    Material m_DefaultMaterial;
};

} // namespace engine
