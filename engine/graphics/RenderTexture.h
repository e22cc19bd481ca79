#pragma once

#include "engine/graphics/Texture.h"

namespace engine {

/// A texture that cameras draw into and that Graphics copies into. Its picture lives on the graphics device.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);

    /// Reads the picture back, which is slow. It is transparent while nothing has been drawn.
    const Bitmap& Pixels() const override;
};

} // namespace engine
