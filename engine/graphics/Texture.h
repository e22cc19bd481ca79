#pragma once

#include "engine/core/Asset.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/TexturePicture.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

/// Mipmapped is Smooth that also stays calm when drawn at less than half its size.
enum class TextureFilter { Point, Smooth, Mipmapped };

/// A picture that can be drawn. Texture coordinate (0, 0) is its top left corner. It is decoded when its pixels are
/// first needed and uploaded when it is first drawn, so a run that draws nothing pays for neither. A picture that can
/// be decoded again keeps no copy of its pixels once the graphics device has them all: Pixels decodes it anew.
class Texture : public Asset {
public:
    static constexpr std::string_view Kind = "texture";

    explicit Texture(Bitmap bitmap);
    Texture(int width, int height, Pixel fill = {});
    /// A picture of a known size that `decode` makes on demand, on any thread. If that fails, the texture is
    /// transparent.
    Texture(int width, int height, TexturePicture::Decode decode);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;

    /// The texture of a PNG or JPEG file's bytes, or null.
    static std::shared_ptr<Texture> Decode(std::string_view file);
    /// A transparent picture that is made patch by patch, such as a page of glyphs, and lives on the graphics device
    /// alone: the texture holds only the patches that the device has yet to get, and its Pixels cannot be read.
    static std::shared_ptr<Texture> Patched(int width, int height);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Vec2 Size() const { return {m_Width, m_Height}; }

    /// Has a worker decode the picture now, so that its first drawing need not. Does nothing for a picture that is
    /// decoded or the texture's own; a picture that the graphics device has stays there a while, whatever its budget,
    /// as it is about to be drawn.
    void DecodeAhead() const;
    /// Whether DecodeAhead does anything. It is worth its memory only where frames are drawn one after another: a
    /// host that draws now and then leaves each picture to its first drawing, as a picture waits for that unused.
    static void SetDecodingAhead(bool isDecodingAhead);
    /// Whether the workers have decoded every picture queued so far, so that what is drawn next waits for none.
    static bool IsDecodingAheadDone();
    /// Sends the picture to the graphics device now, if the device lacks it, so that the frame that first draws it
    /// need not: a large picture a part at a time, one part at each call. True when it sent any, false once the device
    /// has it all; a run that has drawn nothing has no device, and nothing happens.
    bool UploadAhead() const;
    /// Main thread only. The answer holds until the texture is next drawn or changed. Throws std::logic_error for a
    /// patched texture.
    virtual const Bitmap& Pixels() const;
    bool IsPatched() const { return m_IsPatched; }
    /// Whether the texture holds a copy of its pixels now.
    bool HoldsPixels() const { return m_HoldsPixels; }
    /// The bytes of the pixels that all textures hold now.
    static std::int64_t HeldPixelBytes();
    void SetPixel(int x, int y, Pixel pixel);
    /// Copies `patch` in with its top left corner at (x, y). Only the rows that changed are uploaded again, and of a
    /// patched texture only the patch.
    void SetPixels(int x, int y, const Bitmap& patch);
    /// Replaces the picture, and with it the size. A patched texture holds the whole picture from then on.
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

    /// Pixels of a patched texture that the graphics device has yet to get, with their top left corner at (x, y).
    struct Patch {
        int x = 0;
        int y = 0;
        Bitmap pixels;
    };

    void MarkStale(int firstRow, int endRow);
    /// From now on the pixels are the texture's own, which cannot be decoded again.
    void OwnPixels() const;
    void Adopt(Bitmap bitmap) const;
    void Hold(Bitmap bitmap) const;
    /// Lets the copy of the pixels go, when they can be decoded again.
    void ReleasePixels() const;
    void AddPatch(Patch patch);
    /// Hands the patches to the graphics device, which keeps them from now on.
    std::vector<Patch> TakePatches() const;

    int m_Width;
    int m_Height;
    mutable Bitmap m_Bitmap;
    mutable bool m_HoldsPixels = false;
    /// Null once the pixels are the texture's own.
    mutable std::shared_ptr<TexturePicture> m_Picture;
    std::shared_ptr<StaleRows> m_StaleRows = std::make_shared<StaleRows>();
    bool m_IsPatched = false;
    mutable std::vector<Patch> m_Patches;
};

} // namespace engine
