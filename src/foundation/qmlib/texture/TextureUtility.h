#pragma once

#include "engine/graphics/Bitmap.h"

namespace engine {
class RawImage;
} // namespace engine

namespace QMLib::TextureUtility {

/// Gives the transparent pixels within `distance` steps of a visible one its colour. Alpha does not change.
engine::Bitmap ExtendColor(const engine::Bitmap& pixels, int distance);
/// Nothing when a side would be shorter than two pixels.
std::optional<engine::Bitmap> Bilinear(const engine::Bitmap& source, float scaleFactor);
/// Takes the alpha from the red of `mask`, which is stretched to fit.
engine::Bitmap CombineAlphaMask(engine::Bitmap texture, const engine::Bitmap& mask);

} // namespace QMLib::TextureUtility

namespace QMLib::CheckeredTexture {

/// Fills the image's rectangle with the grey and white squares that stand for transparency.
void Draw(engine::RawImage& area);

} // namespace QMLib::CheckeredTexture
