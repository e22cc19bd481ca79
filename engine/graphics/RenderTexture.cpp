/*
 * Keeps each side at least 1 pixel long, and fetches the picture from the device whenever Pixels
 * is called.
 */
#include "engine/graphics/RenderTexture.h"

#include "engine/graphics/gpu/Gpu.h"

#include <algorithm>

namespace engine {

RenderTexture::RenderTexture(int width, int height) : Texture(std::max(width, 1), std::max(height, 1)) {}

const Bitmap& RenderTexture::Pixels() const {
    Gpu* gpu = Gpu::Current();
    if (!gpu) return Texture::Pixels();

    Adopt(gpu->ReadBack(*this));
    return m_Bitmap;
}

} // namespace engine
