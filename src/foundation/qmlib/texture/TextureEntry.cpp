#include "foundation/qmlib/texture/TextureEntry.h"

#include "foundation/qmlib/texture/TextureUtility.h"

#include <algorithm>

using namespace engine;

namespace QMLib {

TextureEntry::TextureEntry(std::shared_ptr<Texture> source, TexturePadding border, int colorDistance)
    : texture(std::move(source)), padding(border), extendColorDistance(colorDistance),
      drawRect{0, 0, texture->Width(), texture->Height()}, trimCoord{0, 0, drawRect.width - 1, drawRect.height - 1} {
    FitRectToDrawing();
}

void TextureEntry::FitRectToDrawing() {
    rect.width = drawRect.width + 2 * padding.amount();
    rect.height = drawRect.height + 2 * padding.amount();
    if (m_IsRotated) std::swap(rect.width, rect.height);
}

void TextureEntry::Rotate() {
    std::swap(rect.width, rect.height);
    m_IsRotated = !m_IsRotated;
}

void TextureEntry::MoveTo(int x, int y) {
    rect.left = x;
    rect.top = y;
}

void TextureEntry::Trim(bool fillExtendColor) {
    const Bitmap& pixels = texture->Pixels();
    Coord seen{pixels.width, pixels.height, -1, -1};
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.At(x, y).a == 0) continue;
            seen = {std::min(seen.left, x), std::min(seen.top, y), std::max(seen.right, x), std::max(seen.bottom, y)};
        }
    }
    if (seen.right < 0) return;
    trimCoord = seen;
    if (fillExtendColor) return;
    drawRect = {seen.left, seen.top, seen.right - seen.left + 1, seen.bottom - seen.top + 1};
    FitRectToDrawing();
}

void TextureEntry::Draw(Bitmap& dest, bool rotateWithFlip) const {
    const Bitmap pixels = TextureUtility::ExtendColor(texture->Pixels(), extendColorDistance);
    for (int row = 0; row < rect.height; ++row) {
        for (int column = 0; column < rect.width; ++column) {
            int x = column - padding.amount();
            int y = row - padding.amount();
            if (m_IsRotated) std::swap(x, y);
            if (m_IsRotated && !rotateWithFlip) x = drawRect.width - 1 - x;
            dest.Set(rect.left + column, rect.top + row, GetPixel(pixels, x, y));
        }
    }
}

// The coordinates are relative to drawRect. Outside it lies the padding.
Pixel TextureEntry::GetPixel(const Bitmap& pixels, int x, int y) const {
    const int sourceX = drawRect.left + std::clamp(x, 0, drawRect.width - 1);
    const int sourceY = drawRect.top + std::clamp(y, 0, drawRect.height - 1);
    Pixel pixel = pixels.At(std::clamp(sourceX, trimCoord.left, trimCoord.right),
                            std::clamp(sourceY, trimCoord.top, trimCoord.bottom));
    pixel.a = pixels.At(sourceX, sourceY).a;

    const bool isPadding = sourceX != drawRect.left + x || sourceY != drawRect.top + y;
    if (!isPadding || padding.method == TexturePadding::Method::ExtendRGBA) return pixel;
    pixel.a = 0;
    return padding.method == TexturePadding::Method::ExtendRGB ? pixel : clearColor;
}

} // namespace QMLib
