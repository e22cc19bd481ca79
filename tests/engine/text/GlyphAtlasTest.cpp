#include "engine/text/GlyphAtlas.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/text/TextMesh.h"
#include "tests/engine/graphics/DrawingTest.h"

using namespace engine;

namespace {

/// Glyphs of this many pixels fill a page within a few dozen characters.
constexpr int LargeGlyph = 240 * GlyphKey::UnitsPerPixel;

} // namespace

/// Text of four units, drawn at the camera's ten pixels to the unit from ten pixels off the screen's upper left corner,
/// so that its first character covers the columns up to 50.
class GlyphAtlasTest : public DrawingTest {
protected:
    std::shared_ptr<Texture> ShowText(std::string_view text) {
        const auto mesh = std::make_shared<Mesh>();
        const TextLayout layout = LayOutText(ParsePlainText(text), {.size = 4, .align = Alignment::UpperLeft}, {16, 5});
        auto page = BuildTextMesh(*mesh, layout, {-9, 4.5f}, {.pixelsPerUnit = 10}, atlas);
        const auto renderer = AddAt<MeshRenderer>({0, 0, 0});
        renderer->mesh = mesh;
        renderer->material = std::make_shared<Material>("Default", page);
        shown.push_back(renderer);
        return page;
    }

    void Hide() {
        for (const Ref<MeshRenderer>& renderer : shown)
            renderer->GetObject().DestroyNow();
        shown.clear();
        host->Step();
    }

    /// Fills the page with large glyphs until the atlas turns it, and answers the new one.
    std::shared_ptr<Texture> FillPage() {
        const std::shared_ptr<Texture> full = atlas.Page();
        for (char32_t code = U'一'; atlas.Page() == full; ++code) {
            if (code == U'一' + 500) throw std::runtime_error("The page took 500 large glyphs");
            atlas.Find({code, LargeGlyph});
        }
        return atlas.Page();
    }

    GlyphAtlas atlas;
    std::vector<Ref<MeshRenderer>> shown;
};

TEST_F(GlyphAtlasTest, KeepsTheColoursOfColouredGlyphsAndTheTextsColourForPlainOnes) {
    ShowText("ね😺");
    const Bitmap screen = host->Screenshot();
    int plain = 0;
    int coloured = 0;
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            const Pixel pixel = screen.At(x, y);
            if (pixel == Black) continue;
            const bool isFirst = x < 50;
            (isFirst ? plain : coloured) += 1;
            EXPECT_TRUE(!isFirst || (pixel.r == pixel.g && pixel.g == pixel.b)) << x << ", " << y;
        }
    }
    EXPECT_GT(plain, 100);
    EXPECT_GT(coloured, 100);
    const auto isYellow = [](Pixel pixel) { return pixel.r > 150 && pixel.g > 100 && pixel.b < pixel.r - 60; };
    EXPECT_TRUE(std::ranges::any_of(screen.pixels, isYellow));
}

TEST_F(GlyphAtlasTest, StartsAfreshOnALargerPageWhenFullWhileTextsOnTheOldOneKeepTheirLook) {
    const std::shared_ptr<Texture> first = ShowText("ねこ");
    const Bitmap before = host->Screenshot();
    EXPECT_EQ(first->Width(), GlyphAtlas::FirstPageSize);
    EXPECT_TRUE(first->IsPatched());

    const std::shared_ptr<Texture> larger = FillPage();
    EXPECT_EQ(larger->Width(), GlyphAtlas::LargestPageSize);
    EXPECT_EQ(host->Screenshot().pixels, before.pixels);

    Hide();
    EXPECT_EQ(ShowText("ねこ"), larger);
    EXPECT_EQ(host->Screenshot().pixels, before.pixels);

    const std::shared_ptr<Texture> next = FillPage();
    EXPECT_EQ(next->Width(), GlyphAtlas::LargestPageSize);
    EXPECT_EQ(host->Screenshot().pixels, before.pixels);
}

// Each helper renders with its own copy of the face; what comes out must not differ by a byte from the main thread's.
TEST(FontTest, RendersSideBySideWhatItRendersOneByOne) {
    constexpr int Size = 20 * GlyphKey::UnitsPerPixel;
    std::vector<GlyphKey> keys;
    for (const char32_t code : std::u32string(U"あ漢字Ａz 😀□\u200b"))
        for (const int spread : {0, 3 * GlyphKey::UnitsPerPixel})
            keys.push_back({code, Size, spread});
    Font& font = Font::Default();
    const std::vector<GlyphBitmap> together = font.RenderAll(keys);
    ASSERT_EQ(together.size(), keys.size());
    for (std::size_t index = 0; index < keys.size(); ++index) {
        const GlyphBitmap alone = font.Render(keys[index]);
        const auto describe = [](const GlyphBitmap& bitmap) {
            return std::tuple(bitmap.width, bitmap.height, bitmap.left, bitmap.top, bitmap.scale, bitmap.colored);
        };
        EXPECT_EQ(describe(together[index]), describe(alone)) << "glyph " << index;
        EXPECT_EQ(together[index].pixels, alone.pixels) << "glyph " << index;
    }
}
