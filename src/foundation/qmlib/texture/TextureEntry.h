#pragma once

#include "engine/graphics/Texture.h"
#include "foundation/qmlib/texture/TextureRect.h"

namespace QMLib {

/// The border round a picture in an atlas.
struct TexturePadding {
    enum class Method { None, Clear, ExtendRGBA, ExtendRGB };

    int amount() const { return method == Method::None ? 0 : std::max(amount_, 0); }

    Method method = Method::None;
    int amount_ = 0;
};

/// A picture and its place in an atlas.
class TextureEntry {
public:
    static constexpr int defaultExtendColorDistance = 2;
    static constexpr engine::Pixel clearColor{};

    /// Inclusive bounds.
    struct Coord {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    TextureEntry(std::shared_ptr<engine::Texture> source, TexturePadding border,
                 int colorDistance = defaultExtendColorDistance);

    bool rotated() const { return m_IsRotated; }
    void Rotate();
    void MoveTo(int x, int y);
    /// Finds the visible content, and unless `fillExtendColor` shrinks to it. A blank picture stays as it is.
    void Trim(bool fillExtendColor);
    /// A turned entry is mirrored too with `rotateWithFlip`.
    void Draw(engine::Bitmap& dest, bool rotateWithFlip) const;

    const std::shared_ptr<engine::Texture> texture;
    const TexturePadding padding;
    /// How far colours are spread into the transparent pixels, so that filtering shows no dark fringe.
    const int extendColorDistance;
    /// In the atlas, with the padding.
    TextureRect rect;
    /// The part of the picture that is drawn.
    TextureRect drawRect;

private:
    /// A pixel rule: the colour for a place relative to drawRect. Outside it lies the padding.
    using GetPixelHandler = engine::Pixel (TextureEntry::*)(const engine::Bitmap& pixels, int x, int y) const;

    engine::Pixel GetPixel(const engine::Bitmap& pixels, int x, int y) const;
    engine::Pixel GetPixelCutOutAlpha(const engine::Bitmap& pixels, int x, int y) const;
    /// Mirrored across, which turns a transposed picture into a quarter-turned one.
    engine::Pixel GetPixelFliped(const engine::Bitmap& pixels, int x, int y) const;
    engine::Pixel GetPixelFlipedCutOutAlpha(const engine::Bitmap& pixels, int x, int y) const;
    engine::Pixel GetClearColor(const engine::Bitmap& pixels, int x, int y) const;
    GetPixelHandler CreatePaddingPixelHandler(bool quarterTurn) const;
    void FitRectToDrawing();

    Coord trimCoord;
    bool m_IsRotated = false;
};

} // namespace QMLib
