#pragma once

#include "engine/graphics/Mesh.h"

#include <memory>

namespace engine {

class Material;
class RenderTexture;
class Texture;

/// Drawing that belongs to no component. The copies do nothing in a run without a graphics device.
namespace Graphics {

/// Draws a mesh in this frame only, for the cameras that see `layer`.
void DrawMesh(std::shared_ptr<const Mesh> mesh, const Mat4& toWorld, std::shared_ptr<Material> material, int layer);

/// Replaces the picture of `destination` by that of another texture, stretched to fit and painted through `effect`.
void Blit(const Texture& source, RenderTexture& destination, const Material* effect = nullptr);

/// Runs `image` through `effect` a number of times, at a fraction of its size: that is far quicker, and spreads a
/// blur further.
void Blur(RenderTexture& image, const Material& effect, int passes);

/// Compiles every shader now, so that none stalls a frame later.
void WarmUpShaders();

} // namespace Graphics

} // namespace engine
