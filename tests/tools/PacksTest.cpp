/*
 * Packs a small content folder and reads the result back through the engine's own `AssetLibrary`,
 * so that the packer and the loader are held to the same format. The fixture writes one built-in
 * folder and two downloads, where Cast needs a sprite of Faces. A test adds or overwrites source
 * files, calls `Pack()` and only then opens a library on the output, or looks for the expected
 * message among the packing errors. Sprites are judged by sampled colours and by their layout.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentLayout.h"
#include "engine/assets/PackManifest.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/graphics/DecodingPool.h"
#include "engine/graphics/SpriteCollection.h"
#include "engine/graphics/Texture.h"
#include "engine/util/Digest.h"
#include "tests/tools/PackTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The built-in art "Square", and the downloads Faces with "Face" and Cast with a template that shows it.
class Packs : public PackTest {
protected:
    Packs() {
        Write("art/base/Square.svg", SquareSvg);
        Write("art/faces/pack.yaml", "pack: Faces");
        Write("art/faces/Face.svg", SquareSvg);
        Write("templates/cast/pack.yaml", "pack: Cast");
        Write("templates/cast/cat.yaml", "Cat: {sprite: Face}");
    }

    // The fraction is of the sprite, not of its page, and runs upwards: (0.25, 0.75) lies in the
    // top left quarter, which is the blue corner of `SquareSvg`.
    static Color ColorAt(const Sprite& sprite, Vec2 fraction) {
        return sprite.GetTexture()->Pixels().Sample(sprite.Uv(fraction));
    }

    /// Premultiplied, as the page is filtered.
    static glm::ivec4 Premultiplied(Pixel pixel) {
        // Adding 127 before the division rounds to the nearest step: 255 at alpha 128 gives 32767
        // / 255, which is 128.
        const auto times = [&](int channel) { return (channel * pixel.a + 127) / 255; };
        return {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
    }

    /// The mean of the four pixels of the full page that one pixel of the half page stands for.
    static glm::ivec4 MeanOfFour(const Bitmap& full, int x, int y) {
        const glm::ivec4 sum = Premultiplied(full.At(2 * x, 2 * y)) + Premultiplied(full.At(2 * x + 1, 2 * y)) +
                               Premultiplied(full.At(2 * x, 2 * y + 1)) + Premultiplied(full.At(2 * x + 1, 2 * y + 1));
        // Adding 2 rounds the mean instead of cutting it: two pixels of 255 and two of 0 give 512
        // / 4, which is 128. Since the channels are premultiplied, a clear pixel adds no colour of
        // its own.
        return (sum + 2) / 4;
    }

    const pack::Path downloads = output / ContentLayout::DownloadRoot;
    const pack::Path facesFile = downloads / "object/resource/faces";
};

TEST_F(Packs, ArtIsDrawnAsItsRecipeSays) {
    Write("art/base/list.yaml", R"(
Square: {border: [1, 2, 3, 4]}
Swapped: {like: Square, replace: {"#ff0000": "#0000ff", "#0000ff": "#ff0000"}}
Corner: {svg: Square.svg, id: corner, crop: true}
Apple: {emoji: 1F34E, size: 40}
Twin: {alias: Swapped}
)");
    ASSERT_EQ(Pack(), "");
    AssetLibrary library(output);
    const auto sprites = library.Find<SpriteCollection>("base");
    const Vec2 topLeft(0.25f, 0.75f);
    // The drawing is 20 units wide and its layout 40 pixels, so art is drawn at two pixels to the
    // unit.
    EXPECT_EQ(sprites->Find("Square")->Layout().size, Vec2(40));
    // The border's second and fourth numbers change places between the list and the sprite: [1, 2,
    // 3, 4] is read back as (1, 4, 3, 2).
    EXPECT_EQ(sprites->Find("Square")->CanvasBorder(), Vec4(1, 4, 3, 2));
    EXPECT_NEAR(ColorAt(*sprites->Find("Square"), topLeft).b, 1, 0.01);
    EXPECT_NEAR(ColorAt(*sprites->Find("Twin"), topLeft).r, 1, 0.01);
    // Both replacements have to work on the original colours. Made one after the other, red to
    // blue and then blue to red, they would leave the whole square red, which the top left corner
    // alone would not reveal.
    EXPECT_NEAR(ColorAt(*sprites->Find("Twin"), {0.75f, 0.25f}).b, 1, 0.01);
    EXPECT_EQ(sprites->Find("Corner")->CanvasSize(), Vec2(10));
    const Color apple = ColorAt(*sprites->Find("Apple"), {0.5f, 0.4f});
    EXPECT_GT(apple.r, apple.g + 0.4f);
}

TEST_F(Packs, TheListAndTheManifestDescribeTheDownloads) {
    ASSERT_EQ(Pack(), "");
    const Value list = Value::Parse(pack::ReadFile(downloads / "AssetBundle/ablist.json")).value();
    std::vector<std::string> names;
    for (const Value& file : list["assetInfos"].Items()) {
        names.push_back(file["assetname"].AsString());
        // The listed hash is the SHA-1 of the file as it lies on disk, so it has to be taken after
        // the last change to that file.
        EXPECT_EQ(file["hash"].AsString(), Digest::Sha1Hex(pack::ReadFile(downloads / file["assetPath"].AsString())));
    }
    EXPECT_THAT(names, testing::IsSupersetOf({"object/resource/cast", "object/resource/faces", "AssetBundle"}));
    const PackManifest manifest(downloads / "AssetBundle/manifest");
    // The dependency is written nowhere in the sources; it follows from the template Cat of Cast
    // naming the sprite Face of Faces.
    EXPECT_THAT(manifest.DependenciesOf("object/resource/cast"), ElementsAre("object/resource/faces"));
    EXPECT_THAT(manifest.DependenciesOf("object/resource/faces"), ElementsAre());
}

TEST_F(Packs, DependenciesThatCouldNotLoadAreRefused) {
    // This template lies outside any folder with a pack.yaml, which makes it built-in, and a
    // built-in asset may not need one from a download.
    Write("templates/title.yaml", "Title:\n  sprite: Face");
    EXPECT_THAT(Pack(), HasSubstr("title.yaml:2: the built-in 'Title' needs the sprite 'Face' of the pack Faces"));

    // Emptying the file takes the first mistake away. The alias then makes Faces need Cast, while
    // Cat already makes Cast need Faces, so neither could be loaded first.
    Write("templates/title.yaml", "");
    Write("art/cast/pack.yaml", "pack: Cast");
    Write("art/cast/Tail.svg", SquareSvg);
    Write("art/faces/list.yaml", "Whisker: {alias: Tail}");
    EXPECT_THAT(Pack(), HasSubstr("Cast -> Faces -> Cast"));
}

TEST_F(Packs, TheOutputFollowsFromTheInputAlone) {
    ASSERT_EQ(Pack(), "");
    const std::string first = pack::ReadFile(facesFile);
    Write("art/faces/list.yaml", "Face: {mirror: true}");
    ASSERT_EQ(Pack(), "");
    // The second build runs with the cache of the first, so this shows that a changed recipe is
    // not answered with the stale result.
    EXPECT_NE(pack::ReadFile(facesFile), first);

    Write("art/faces/list.yaml", "");
    // Without the cache everything is made anew, and the bytes must still equal those of the first
    // build. Removing the templates as well shows that Faces does not depend on what else is
    // packed, and that the file of a pack without sources is deleted from the output.
    std::filesystem::remove_all(folder.Path() / "cache");
    std::filesystem::remove_all(content / "templates");
    ASSERT_EQ(Pack(), "");
    EXPECT_EQ(pack::ReadFile(facesFile), first);
    EXPECT_FALSE(std::filesystem::exists(downloads / "object/resource/cast"));
}

TEST_F(Packs, AssetsAreSharedAndOutliveTheirPack) {
    ASSERT_EQ(Pack(), "");
    AssetLibrary library(output);
    EXPECT_FALSE(library.Find<Sprite>("Face"));
    auto faces = library.Open(facesFile);
    const auto face = library.Find<Sprite>("Face");
    EXPECT_EQ(library.Find<Sprite>("Face"), face);

    // The exchange leaves `faces` null, so nothing below can use the closed pack, while the value
    // it held lasts until the call is over.
    library.Close(*std::exchange(faces, nullptr));
    EXPECT_FALSE(library.Find<Sprite>("Face"));
    // The sprite found earlier still reads its pixels, although the library no longer finds it by
    // name.
    EXPECT_NEAR(ColorAt(*face, {0.75f, 0.25f}).r, 1, 0.01);
}

TEST_F(Packs, DamageIsAClearError) {
    ASSERT_EQ(Pack(), "");
    AssetLibrary library(output);
    std::string bytes = pack::ReadFile(facesFile);
    EXPECT_THROW(AssetLibrary{content}, PackError);
    EXPECT_THROW(library.Open(downloads / "nothing"), PackError);
    EXPECT_THROW(PackManifest{facesFile}, PackError);
    // A file cut in half is noticed on opening, whereas the single changed letter below is noticed
    // only when the sprite is looked up. `bytes` was read before either change, so the second
    // damage starts from the whole file.
    pack::UpdateFile(facesFile, bytes.substr(0, bytes.size() / 2));
    EXPECT_THROW(library.Open(facesFile), PackError);

    bytes.replace(bytes.find("density"), 1, "D");
    pack::UpdateFile(facesFile, bytes);
    library.Open(facesFile);
    std::string logged;
    // The sink writes into a local string by reference, so the former one has to be put back
    // before this test returns.
    const LogSink former = SetLogSink([&](LogLevel, std::string_view line) { logged += line; });
    EXPECT_FALSE(library.Find<Sprite>("Face"));
    SetLogSink(former);
    EXPECT_THAT(logged, HasSubstr("faces is damaged"));
}

TEST_F(Packs, HalfPagesAreTheFullPagesShrunkAndKeepTheDesignSizeOfEverySprite) {
    // 21 x 15 pixels with a stripe of half alpha, so that the place of each pixel and its colour show.
    Write("art/faces/Strip.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10.5 7.5">
        <rect width="10.5" height="7.5" fill="#00ff00"/><rect x="1.5" width="2.5" height="7.5" fill="#ff0000"
        opacity="0.5"/><rect y="5.5" width="10.5" height="2" fill="#0000ff"/></svg>)");
    Write("art/faces/list.yaml", R"(halfPages: true
Face: {border: [2, 4, 6, 8]}
Strip: {pivot: [0.2, 0]}
Apple: {emoji: 1F34E, size: 128}
)");
    ASSERT_EQ(Pack(), "");
    // Both libraries read the same output and differ only in the setting for half pages, so each
    // difference found below comes from the choice of page.
    AssetLibrary large(output);
    AssetLibrary small(output);
    small.SetUsesHalfPages(true);
    large.Open(facesFile);
    small.Open(facesFile);

    const auto fullPage = large.Find<Texture>("faces");
    const auto halfPage = small.Find<Texture>(std::string("faces") + ContentLayout::HalfPageSuffix);
    ASSERT_TRUE(fullPage && halfPage);
    // This has to hold before the loop, because `MeanOfFour` reads the full page up to twice the
    // width and height of the half page.
    ASSERT_EQ(halfPage->Size() * 2.0f, fullPage->Size());
    const Bitmap& full = fullPage->Pixels();
    const Bitmap& half = halfPage->Pixels();
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // Colours are compared premultiplied, since the colour stored in a clear pixel means
            // nothing. One step of difference is left for rounding.
            const glm::ivec4 difference = glm::abs(Premultiplied(half.At(x, y)) - MeanOfFour(full, x, y));
            ASSERT_LE(std::max({difference.r, difference.g, difference.b, difference.a}), 1) << "at " << x << ", " << y;
        }
    }

    for (const char* name : {"Face", "Strip"}) {
        SCOPED_TRACE(name);
        const auto onLarge = large.Find<Sprite>(name);
        const auto onSmall = small.Find<Sprite>(name);
        EXPECT_EQ(onLarge->GetTexture(), fullPage);
        EXPECT_EQ(onSmall->GetTexture(), halfPage);
        // An even origin and size put each edge of the sprite on a whole pixel of the half page.
        // An origin of 3 would fall at 1.5 there and mix in a neighbour's colours.
        EXPECT_EQ(glm::mod(onLarge->Layout().origin, Vec2(2)), Vec2(0));
        EXPECT_EQ(glm::mod(onLarge->Layout().size, Vec2(2)), Vec2(0));
        // Only the layout in pixels is halved. The sizes that a screen is laid out with, the
        // border and the pivot stay the same, so either page can be used without moving anything.
        EXPECT_EQ(onSmall->Layout().size * 2.0f, onLarge->Layout().size);
        EXPECT_EQ(onSmall->CanvasSize(), onLarge->CanvasSize());
        EXPECT_EQ(onSmall->CanvasBorder(), onLarge->CanvasBorder());
        EXPECT_EQ(onSmall->WorldSize(), onLarge->WorldSize());
        EXPECT_EQ(onSmall->Layout().pivot, onLarge->Layout().pivot);
        // On Strip these points fall in the half-clear stripe, the blue band and the green ground;
        // on Face the first is blue and the others red. They keep away from edges, where the
        // shrunk page blends colours.
        for (const Vec2 fraction : {Vec2(0.25f, 0.75f), Vec2(0.75f, 0.1f), Vec2(0.75f, 0.5f)}) {
            const Color there = ColorAt(*onLarge, fraction);
            const Color here = ColorAt(*onSmall, fraction);
            EXPECT_NEAR(here.r, there.r, 0.02f);
            EXPECT_NEAR(here.g, there.g, 0.02f);
            EXPECT_NEAR(here.b, there.b, 0.02f);
        }
    }
    EXPECT_EQ(large.Find<Sprite>("Face")->CanvasBorder(), Vec4(2, 8, 6, 4));
    // An odd side gets one more pixel that repeats its edge.
    const auto strip = large.Find<Sprite>("Strip");
    EXPECT_EQ(strip->Layout().size, Vec2(22, 16));
    EXPECT_NEAR(ColorAt(*strip, {0.99f, 0.01f}).b, 1, 0.01);

    // An emoji has no more pixels than the design, and a folder that does not ask for them has no half pages.
    EXPECT_EQ(small.Find<Sprite>("Apple")->GetTexture()->Name(), "faces_2");
    EXPECT_EQ(small.Find<Sprite>("Square")->GetTexture()->Name(), "base");
    EXPECT_FALSE(small.Find<Texture>(std::string("base") + ContentLayout::HalfPageSuffix));
}

TEST_F(Packs, AGroupOfSpritesKeepsPagesOfItsOwnWhereEachSpriteKeepsItsShape) {
    Write("art/base/list.yaml", R"(
Square: {border: [1, 2, 3, 4], pivot: [0.2, 0.7]}
Rare: {like: Square, pages: rare}
Corner: {svg: Square.svg, id: corner, crop: true, pages: rare}
)");
    ASSERT_EQ(Pack(), "");
    AssetLibrary library(output);
    const auto square = library.Find<Sprite>("Square");
    const auto rare = library.Find<Sprite>("Rare");
    EXPECT_EQ(square->GetTexture()->Name(), "base");
    // The name of the page is the folder's name, an underscore and the group's name. Corner asks
    // for the same group and so shares the texture.
    EXPECT_EQ(rare->GetTexture()->Name(), "base_rare");
    EXPECT_EQ(library.Find<Sprite>("Corner")->GetTexture(), rare->GetTexture());
    // The folder's own page holds the one sprite left on it, with its padding.
    EXPECT_EQ(square->GetTexture()->Size(), Vec2(48));

    // Rare takes its border and pivot from Square through `like`, so the two may differ only in
    // the page they lie on.
    EXPECT_EQ(rare->Layout().size, square->Layout().size);
    EXPECT_EQ(rare->CanvasBorder(), square->CanvasBorder());
    EXPECT_EQ(rare->Layout().pivot, square->Layout().pivot);
    EXPECT_EQ(rare->WorldSize(), square->WorldSize());
    // The points run from the top left corner to the bottom right one, so a sprite that was
    // trimmed, turned or shifted on its page would show. Green is left out because neither colour
    // of the square has any.
    for (const Vec2 fraction : {Vec2(0.01f, 0.99f), Vec2(0.25f, 0.75f), Vec2(0.75f, 0.25f), Vec2(0.99f, 0.01f)}) {
        const Color there = ColorAt(*square, fraction);
        const Color here = ColorAt(*rare, fraction);
        EXPECT_NEAR(here.r, there.r, 0.01f);
        EXPECT_NEAR(here.b, there.b, 0.01f);
    }

    // A number would read as a page of the folder.
    Write("art/base/list.yaml", "Square: {pages: 2}\n");
    // With `pages: 2` the page would be called base_2, the same form as the faces_2 of the test
    // above.
    EXPECT_THAT(Pack(), HasSubstr("a group of pages is named by a letter"));
}

TEST_F(Packs, ACollectionDecodesThePageOfASpriteAheadOnlyOnceTheSpriteIsPicked) {
    Write("art/base/list.yaml", "Square: {}\nRare: {svg: Square.svg, pages: rare}\n");
    ASSERT_EQ(Pack(), "");
    Texture::SetDecodingAhead(true);
    AssetLibrary library(output);
    // The count is shared by all textures, so the readings are compared with this one and not with
    // zero.
    const std::int64_t before = TexturePicture::WaitingBytes();
    const auto sprites = library.Find<SpriteCollection>("base");
    // Finishing the queued work before each reading makes the count settled; otherwise a page
    // still being decoded could be missed.
    DecodingPool::Shared().Finish();
    EXPECT_EQ(TexturePicture::WaitingBytes(), before);

    ASSERT_TRUE(sprites->Find("Square"));
    DecodingPool::Shared().Finish();
    const std::int64_t withSquare = TexturePicture::WaitingBytes();
    EXPECT_GT(withSquare, before);
    ASSERT_TRUE(sprites->Find("Rare"));
    DecodingPool::Shared().Finish();
    // The count grows again only because Rare lies on a page of its own; on the page of Square
    // there would be nothing more to decode.
    EXPECT_GT(TexturePicture::WaitingBytes(), withSquare);
    // The switch is static, so left on it would reach the tests that run after this one.
    Texture::SetDecodingAhead(false);
}

} // namespace
