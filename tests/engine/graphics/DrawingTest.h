/*
 * Gives the graphics tests a camera, colours and helpers to place things in the world and read
 * back single pixels. A test adds objects with AddAt or AddSquare, then calls Seen, which takes a
 * screenshot and looks up a world position in it. The lookup assumes the camera as set up here, at
 * ten pixels to the unit.
 */
#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "tests/support/HostTest.h"

namespace engine {

// GoogleTest finds this function by the namespace of Pixel and uses it in failure messages, so red
// reads #ff0000ff.
inline void PrintTo(Pixel pixel, std::ostream* stream) {
    *stream << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

/// A camera that shows ten pixels to the unit on black, with the origin in the middle of the screen.
class DrawingTest : public HostTest {
protected:
    static constexpr Pixel Black{0, 0, 0, 255};
    static constexpr Pixel Red{255, 0, 0, 255};
    static constexpr Pixel Green{0, 255, 0, 255};
    static constexpr Pixel Blue{0, 0, 255, 255};

    template <class Kind>
    static Ref<Kind> AddAt(Vec3 position) {
        const Ref<Object> object = Object::Create("Test");
        object->SetLocalPosition(position);
        return object->Add<Kind>();
    }

    /// One unit to each pixel of the texture.
    static AssetPtr<Sprite> SpriteOf(const std::shared_ptr<Texture>& texture) {
        // Without smoothing, a pixel read back has exactly the colour of one texture pixel. This
        // changes the texture itself, also for others who share it.
        texture->filter = TextureFilter::Point;
        return std::make_shared<Sprite>("", texture, SpriteLayout{.size = texture->Size(), .pixelsPerUnit = 1});
    }

    /// Two units wide.
    Ref<SpriteRenderer> AddSquare(Vec3 position, Pixel color) const {
        const auto square = AddAt<SpriteRenderer>(position);
        square->sprite = white;
        square->color = ToColor(color);
        return square;
    }

    static Pixel PixelAt(const Bitmap& picture, Vec2 world) {
        // World y goes up and bitmap rows go down, hence the minus: on a picture of 200 × 100, (3,
        // 2) is column 100 + 30 and row 50 − 20.
        return picture.At(picture.width / 2 + RoundToInt(world.x * 10), picture.height / 2 - RoundToInt(world.y * 10));
    }

    Pixel Seen(Vec2 world = {}) { return PixelAt(host->Screenshot(), world); }

    // Squares share this one sprite unless a test gives them another, which lets them be drawn in
    // one batch.
    AssetPtr<Sprite> white = SpriteOf(std::make_shared<Texture>(2, 2, WhitePixel));
    Ref<Camera> camera = AddAt<Camera>({0, 0, -10});
};

} // namespace engine
