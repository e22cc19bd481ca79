/*
 * Draws outside of components: meshes for one frame go into the renderer's queue, and texture
 * copies are a single quad drawn over the whole target. Blur is a chain of Blit calls.
 */
#include "engine/graphics/Graphics.h"

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/gpu/Gpu.h"
#include "engine/scene/World.h"

namespace engine::Graphics {

void DrawMesh(std::shared_ptr<const Mesh> mesh, const Mat4& toWorld, std::shared_ptr<Material> material, int layer) {
    if (mesh) Renderer::Current().Queue({std::move(mesh), toWorld, std::move(material), layer});
}

void Blit(const Texture& source, RenderTexture& destination, const Material* effect) {
    Gpu* gpu = Gpu::Current();
    if (!gpu || &source == &destination) return;

    Material material = effect ? *effect : Material();
    // Set on the copy, so the caller's effect keeps its own blend mode.
    material.blend = BlendMode::Replace;
    Mesh wholeTarget;
    // The matrices are identities, so -1..1 spans the target. The top left corner gets (0, 0): v
    // runs downwards.
    wholeTarget.AddQuad({-1, -1}, {1, 1}, {0, 1}, {1, 0});
    DrawList list;
    list.Begin(Mat4(1), destination.Size());
    list.Add(wholeTarget, Mat4(1), {&source, &material});
    gpu->Draw(list, destination);
}

void Blur(RenderTexture& image, const Material& effect, int passes) {
    RenderTexture half(image.Width() / 2, image.Height() / 2);
    RenderTexture firstQuarter(image.Width() / 4, image.Height() / 4);
    RenderTexture secondQuarter(image.Width() / 4, image.Height() / 4);
    Blit(image, half);
    Blit(half, firstQuarter);

    RenderTexture* latest = &firstQuarter;
    RenderTexture* spare = &secondQuarter;
    for (int pass = 0; pass < passes; ++pass) {
        // Blit refuses to copy a texture onto itself, so passes alternate between the two
        // quarters.
        Blit(*latest, *spare, &effect);
        std::swap(latest, spare);
    }
    Blit(*latest, image);
}

void WarmUpShaders() {
    if (Gpu* gpu = Gpu::Current()) gpu->CompileShaders();
}

} // namespace engine::Graphics
