#include "foundation/qmlib/texture/TextureUtility.h"

#include "engine/graphics/Texture.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/RawImage.h"

using namespace engine;

namespace QMLib {
namespace {

struct IntVector2 {
    int x;
    int y;
};

/// The last one puts each visible pixel back over what its neighbours have spread.
constexpr IntVector2 offsets[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {0, 0}};

void ForEachPixel(const Bitmap& bitmap, const std::function<void(int x, int y)>& visit) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            visit(x, y);
        }
    }
}

Bitmap SpreadOnce(const Bitmap& source) {
    Bitmap result(source.width, source.height);
    for (const IntVector2 offset : offsets) {
        ForEachPixel(source, [&](int x, int y) {
            if (source.At(x, y).a != 0) result.Set(x + offset.x, y + offset.y, source.At(x, y));
        });
    }
    return result;
}

/// From (0, 0) at the first pixel to (1, 1) at the last.
Vec2 PlaceIn(const Bitmap& bitmap, int x, int y) {
    return Vec2(x, y) / Vec2(std::max(bitmap.width - 1, 1), std::max(bitmap.height - 1, 1));
}

} // namespace

Bitmap TextureUtility::ExtendColor(const Bitmap& pixels, int distance) {
    Bitmap result = pixels;
    for (int step = 0; step < distance; ++step) {
        result = SpreadOnce(result);
    }
    for (size_t index = 0; index < result.pixels.size(); ++index) {
        result.pixels[index].a = pixels.pixels[index].a;
    }
    return result;
}

std::optional<Bitmap> TextureUtility::Bilinear(const Bitmap& source, float scaleFactor) {
    const Vec2 size = glm::ceil(Vec2(source.width, source.height) * scaleFactor);
    if (size.x <= 1 || size.y <= 1) return std::nullopt;
    Bitmap result(static_cast<int>(size.x), static_cast<int>(size.y));
    ForEachPixel(result, [&](int x, int y) { result.Set(x, y, ToPixel(source.Sample(PlaceIn(result, x, y)))); });
    return result;
}

Bitmap TextureUtility::CombineAlphaMask(Bitmap texture, const Bitmap& mask) {
    ForEachPixel(texture, [&](int x, int y) {
        Pixel pixel = texture.At(x, y);
        pixel.a = ToPixel(mask.Sample(PlaceIn(texture, x, y))).r;
        texture.Set(x, y, pixel);
    });
    return texture;
}

void CheckeredTexture::Draw(RawImage& area) {
    constexpr int Side = 20;
    constexpr Pixel Grey{204, 204, 204, 255};
    Bitmap pattern(Side, Side);
    ForEachPixel(pattern,
                 [&](int x, int y) { pattern.Set(x, y, (x < Side / 2) != (y < Side / 2) ? Grey : WhitePixel); });

    const auto texture = std::make_shared<Texture>(std::move(pattern));
    texture->filter = TextureFilter::Point;
    texture->repeats = true;
    area.texture = texture;
    area.uvOrigin = Vec2(0);
    area.uvSize = area.GetObject().Get<RectTransform>()->Size() / Vec2(2 * Side);
}

} // namespace QMLib
