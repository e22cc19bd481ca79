#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentLayout.h"
#include "engine/assets/PackManifest.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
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

    static Color ColorAt(const Sprite& sprite, Vec2 fraction) {
        return sprite.GetTexture()->Pixels().Sample(sprite.Uv(fraction));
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
    EXPECT_EQ(sprites->Find("Square")->Layout().size, Vec2(40));
    EXPECT_EQ(sprites->Find("Square")->CanvasBorder(), Vec4(1, 4, 3, 2));
    EXPECT_NEAR(ColorAt(*sprites->Find("Square"), topLeft).b, 1, 0.01);
    EXPECT_NEAR(ColorAt(*sprites->Find("Twin"), topLeft).r, 1, 0.01);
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
        EXPECT_EQ(file["hash"].AsString(), Digest::Sha1Hex(pack::ReadFile(downloads / file["assetPath"].AsString())));
    }
    EXPECT_THAT(names, testing::IsSupersetOf({"object/resource/cast", "object/resource/faces", "AssetBundle"}));
    const PackManifest manifest(downloads / "AssetBundle/manifest");
    EXPECT_THAT(manifest.DependenciesOf("object/resource/cast"), ElementsAre("object/resource/faces"));
    EXPECT_THAT(manifest.DependenciesOf("object/resource/faces"), ElementsAre());
}

TEST_F(Packs, DependenciesThatCouldNotLoadAreRefused) {
    Write("templates/title.yaml", "Title:\n  sprite: Face");
    EXPECT_THAT(Pack(), HasSubstr("title.yaml:2: the built-in 'Title' needs the sprite 'Face' of the pack Faces"));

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
    EXPECT_NE(pack::ReadFile(facesFile), first);

    Write("art/faces/list.yaml", "");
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

    library.Close(*std::exchange(faces, nullptr));
    EXPECT_FALSE(library.Find<Sprite>("Face"));
    EXPECT_NEAR(ColorAt(*face, {0.75f, 0.25f}).r, 1, 0.01);
}

TEST_F(Packs, DamageIsAClearError) {
    ASSERT_EQ(Pack(), "");
    AssetLibrary library(output);
    std::string bytes = pack::ReadFile(facesFile);
    EXPECT_THROW(AssetLibrary{content}, PackError);
    EXPECT_THROW(library.Open(downloads / "nothing"), PackError);
    EXPECT_THROW(PackManifest{facesFile}, PackError);
    pack::UpdateFile(facesFile, bytes.substr(0, bytes.size() / 2));
    EXPECT_THROW(library.Open(facesFile), PackError);

    bytes.replace(bytes.find("density"), 1, "D");
    pack::UpdateFile(facesFile, bytes);
    library.Open(facesFile);
    std::string logged;
    const LogSink former = SetLogSink([&](LogLevel, std::string_view line) { logged += line; });
    EXPECT_FALSE(library.Find<Sprite>("Face"));
    SetLogSink(former);
    EXPECT_THAT(logged, HasSubstr("faces is damaged"));
}

} // namespace
