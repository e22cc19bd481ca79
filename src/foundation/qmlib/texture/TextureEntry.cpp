/*
 * Holds one picture's way into an atlas: how large it is with its border, which part of it is
 * visible, and how its pixels are copied. Trimming belongs before packing, because it changes the
 * size that a packer reads from `rect`. The packer then turns and moves the entry, and Draw maps
 * each place in `rect` back to a pixel of the picture.
 */
#include "foundation/qmlib/texture/TextureEntry.h"

#include "foundation/qmlib/texture/TextureUtility.h"

#include <algorithm>

using namespace engine;

namespace QMLib {

// The initializers build on each other in the order the members are declared: `drawRect` needs
// `texture`, and `trimCoord` needs `drawRect`. Until Trim runs, the whole picture counts as
// visible.
TextureEntry::TextureEntry(std::shared_ptr<Texture> source, TexturePadding border, int colorDistance)
    : texture(std::move(source)), padding(border), extendColorDistance(colorDistance),
      drawRect{0, 0, texture->Width(), texture->Height()}, trimCoord{0, 0, drawRect.width - 1, drawRect.height - 1} {
    FitRectToDrawing();
}

// A drawing of 30 x 10 with a padding of 2 takes 34 x 14, or 14 x 34 when turned. The position is
// left alone.
void TextureEntry::FitRectToDrawing() {
    rect.width = drawRect.width + 2 * padding.amount();
    rect.height = drawRect.height + 2 * padding.amount();
    if (m_IsRotated) std::swap(rect.width, rect.height);
}

// Only the outer size is swapped; `drawRect` stays in the picture's own directions, and Draw does
// the turning.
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
    // Starts inside out, so that the first visible pixel sets all four bounds. If there is none,
    // `right` is still -1.
    Coord seen{pixels.width, pixels.height, -1, -1};
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.At(x, y).a == 0) continue;
            seen = {std::min(seen.left, x), std::min(seen.top, y), std::max(seen.right, x), std::max(seen.bottom, y)};
        }
    }
    if (seen.right < 0) return;
    trimCoord = seen;
    // Here `drawRect` keeps its full size and only `trimCoord` shrinks, which makes GetPixel
    // colour the transparent margin from the visible box.
    if (fillExtendColor) return;
    // The bounds are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
    drawRect = {seen.left, seen.top, seen.right - seen.left + 1, seen.bottom - seen.top + 1};
    FitRectToDrawing();
}

void TextureEntry::Draw(Bitmap& dest, bool rotateWithFlip) const {
    const Bitmap pixels = TextureUtility::ExtendColor(texture->Pixels(), extendColorDistance);
    // Swapping x and y below only transposes the picture. A true quarter turn also needs the
    // mirrored pixel rules, which `rotateWithFlip` does without.
    const bool quarterTurn = m_IsRotated && !rotateWithFlip;
    const GetPixelHandler content = quarterTurn ? &TextureEntry::GetPixelFliped : &TextureEntry::GetPixel;
    const GetPixelHandler border = CreatePaddingPixelHandler(quarterTurn);
    for (int row = 0; row < rect.height; ++row) {
        for (int column = 0; column < rect.width; ++column) {
            // Goes from the atlas back to the picture. With a padding of 2, column 5 and row 2
            // give (3, 0), and (0, 3) in a turned entry. The padding is equal on all sides, so it
            // can come off before the swap.
            int x = column - padding.amount();
            int y = row - padding.amount();
            if (m_IsRotated) std::swap(x, y);
            const bool isPadding = x < 0 || y < 0 || x >= drawRect.width || y >= drawRect.height;
            dest.Set(rect.left + column, rect.top + row, (this->*(isPadding ? border : content))(pixels, x, y));
        }
    }
}

TextureEntry::GetPixelHandler TextureEntry::CreatePaddingPixelHandler(bool quarterTurn) const {
    switch (padding.method) {
    case TexturePadding::Method::ExtendRGBA:
        return quarterTurn ? &TextureEntry::GetPixelFliped : &TextureEntry::GetPixel;
    case TexturePadding::Method::ExtendRGB:
        return quarterTurn ? &TextureEntry::GetPixelFlipedCutOutAlpha : &TextureEntry::GetPixelCutOutAlpha;
    // Method::None also ends here, but its amount is 0, so no place counts as padding.
    default: return &TextureEntry::GetClearColor;
    }
}

// A place in the padding takes the colour of the nearest edge of the drawing, and the colour of a transparent place
// that of the nearest visible content.
Pixel TextureEntry::GetPixel(const Bitmap& pixels, int x, int y) const {
    const int sourceX = drawRect.left + std::clamp(x, 0, drawRect.width - 1);
    const int sourceY = drawRect.top + std::clamp(y, 0, drawRect.height - 1);
    Pixel pixel = pixels.At(std::clamp(sourceX, trimCoord.left, trimCoord.right),
                            std::clamp(sourceY, trimCoord.top, trimCoord.bottom));
    // Alpha comes from the place before it was moved into the visible box. If the content spans
    // columns 3 to 7 of a full-size drawing, column 1 takes the colour of column 3 but keeps its
    // own alpha.
    pixel.a = pixels.At(sourceX, sourceY).a;
    return pixel;
}

Pixel TextureEntry::GetPixelCutOutAlpha(const Bitmap& pixels, int x, int y) const {
    Pixel pixel = GetPixel(pixels, x, y);
    pixel.a = 0;
    return pixel;
}

Pixel TextureEntry::GetPixelFliped(const Bitmap& pixels, int x, int y) const {
    // Padding stays padding when mirrored: in a width of 10, x = -1 becomes 10, which GetPixel
    // clamps to column 9.
    return GetPixel(pixels, drawRect.width - 1 - x, y);
}

Pixel TextureEntry::GetPixelFlipedCutOutAlpha(const Bitmap& pixels, int x, int y) const {
    return GetPixelCutOutAlpha(pixels, drawRect.width - 1 - x, y);
}

Pixel TextureEntry::GetClearColor(const Bitmap& /*pixels*/, int /*x*/, int /*y*/) const {
    return clearColor;
}

} // namespace QMLib
