#pragma once

#include "engine/core/Asset.h"
#include "engine/graphics/Bitmap.h"

#include <functional>
#include <memory>

namespace engine {

/// Mipmapped is Smooth that also stays calm when drawn at less than half its size.
enum class TextureFilter { Point, Smooth, Mipmapped };

/// A picture that can be drawn. Texture coordinate (0, 0) is its top left corner. It is decoded when its pixels are
/// first needed and uploaded when it is first drawn, so a run that draws nothing pays for neither.
class Texture : public Asset {
public:
    static constexpr std::string_view Kind = "texture";

    explicit Texture(Bitmap bitmap);
    Texture(int width, int height, Pixel fill = {});
    /// A picture of a known size that `decode` makes on demand. If that fails, the texture is transparent.
    Texture(int width, int height, std::function<std::optional<Bitmap>()> decode);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// The texture of a PNG or JPEG file's bytes, or null.
    static std::shared_ptr<Texture> Decode(std::string_view file);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Vec2 Size() const { return {m_Width, m_Height}; }

    virtual const Bitmap& Pixels() const;
    void SetPixel(int x, int y, Pixel pixel);
    /// Copies `patch` in with its top left corner at (x, y). Only the rows that changed are uploaded again.
    void SetPixels(int x, int y, const Bitmap& patch);
    /// Replaces the picture, and with it the size.
    void SetPixels(Bitmap bitmap);

    TextureFilter filter = TextureFilter::Smooth;
    bool repeats = false;

private:
    friend class GpuTextures;
    friend class RenderTexture;

    /// The rows that the graphics device has yet to get. Its copy of the texture lives as long as this does.
    struct StaleRows {
        int first = 0;
        int end = 0;
    };

    void MarkStale(int firstRow, int endRow);

    int m_Width;
    int m_Height;
    mutable Bitmap m_Bitmap;
    mutable std::function<std::optional<Bitmap>()> m_Decode;
    std::shared_ptr<StaleRows> m_StaleRows = std::make_shared<StaleRows>();
};

} // namespace engine
