/*
 * Checks widgets that show something: sprites picked by name, picture effects, a number that
 * counts up and a picture fetched from a server. All tests but the first put the widget on a part
 * of the sample window, or on a new object below it, and read the result from the graphic on the
 * same object. The download test also runs a server in its own process, with the files it serves
 * in the test's temporary folder.
 */
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/io/HttpClient.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "server/Server.h"
#include "tests/ui/widgets/WidgetTest.h"
#include "tools/pack/core/Files.h"
#include "ui/widgets/ImageSelector.h"
#include "ui/widgets/UICountupNumber.h"
#include "ui/widgets/UIGradientEffect.h"
#include "ui/widgets/UIImageFill.h"
#include "ui/widgets/UIRawImageDownload.h"

namespace {

using DisplaysTest = WidgetTest;
using Names = std::vector<std::string>;

AssetPtr<Sprite> BlankSprite(std::string name, AssetPtr<Texture> texture) {
    return std::make_shared<Sprite>(std::move(name), texture, SpriteLayout{.size = texture->Size()});
}

TEST_F(DisplaysTest, ASheetMatchesNamesByTheirWords) {
    const auto texture = std::make_shared<Texture>(1, 1);
    QMLib::Spritesheet sheet;
    sheet.SetSprites(
        {BlankSprite("Icon_gold_big", texture), BlankSprite("Icon_gold", texture), BlankSprite("Icon_coin", texture)});
    // These two sprites lie on different textures, so the sheet does not take them and keeps the
    // three from before, as the checks below show.
    sheet.SetSprites({BlankSprite("A", texture), BlankSprite("B", std::make_shared<Texture>(1, 1))});

    EXPECT_EQ(sheet.GetSprites("icon").size(), 3u);
    // A whole name, whatever its case, gives that sprite alone, although Icon_gold_big has both
    // words too. Single words may come in another order and with extra spaces, while Contains
    // wants the exact name.
    EXPECT_EQ(sheet.GetSprites("ICON_GOLD"), Names{"Icon_gold"});
    EXPECT_EQ(sheet.GetSprites("coin  icon"), Names{"Icon_coin"});
    EXPECT_FALSE(sheet.Contains("icon_coin"));
    EXPECT_FALSE(sheet.Item(3));
}

TEST_F(DisplaysTest, ASelectorFollowsTheSpritesBorderAndClearsForAnUnknownName) {
    const auto image = Part("buy")->Get<Image>();
    const auto selector = Part("buy")->Add<QMLib::ImageSelector>();
    selector->Apply("Icon_gold");
    EXPECT_EQ(image->mode, ImageMode::Simple);
    selector->Apply("no such sprite");
    EXPECT_FALSE(selector->GetCurrent() || image->IsEnabled());
    // This sprite has a border, so the image changes to Sliced, and a known name also switches the
    // image on again.
    selector->Apply("Button_sun");
    EXPECT_EQ(image->mode, ImageMode::Sliced);
    EXPECT_TRUE(image->IsEnabled());
}

TEST_F(DisplaysTest, EffectsFollowTheRectangle) {
    const auto object = Object::Create("picture", window);
    RectTransform::Of(*object).SetSize({300, 100});
    const auto image = object->Add<Image>();
    image->sprite = BlankSprite("wide", std::make_shared<Texture>(8, 4));
    object->Add<QMLib::UIImageFill>()->Apply();
    // The texture is 8 by 4 and the rectangle 300 by 100, which gives 2 and 3.
    EXPECT_EQ(image->material->GetFloat("_TextureAspect"), 2);
    EXPECT_EQ(image->material->GetFloat("_RectAspect"), 3);

    using Gradient = QMLib::UIGradientEffect;
    object->Add<Gradient>()->ApplyColor({1, 0, 0, 1}, {0, 0, 1, 0.5f}, Gradient::GradientType::Vertical);
    // The two triangles of a rectangle. Without this check an empty mesh would pass the loop
    // below.
    ASSERT_EQ(image->Geometry().vertices.size(), 6u);
    // Positions are relative to the middle, so a positive y is a top corner and takes the first
    // colour. The alpha of 0.5 becomes 127.5 and is cut to 127.
    for (const Vertex& corner : image->Geometry().vertices)
        EXPECT_EQ(corner.color, (corner.position.y > 0 ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 127}));
}

TEST_F(DisplaysTest, ANumberCountsUpAfterItsDelay) {
    const auto text = Part("number")->Get<Text>();
    const auto number = Part("number")->Add<UICountupNumber>();
    number->Play(0, 100, 1, 0.5f);
    // At 30 frames a second the delay of half a second takes these 15 frames. The next 16 are
    // about half of the one second that the count lasts, hence about 50.
    host.Step(15);
    EXPECT_EQ(text->GetText(), "0");
    host.Step(16);
    EXPECT_NEAR(std::stoi(text->GetText()), 50, 4);

    number->m_Type = UICountupNumber::Type::Time;
    // Skip goes straight to the target of 100, which reads as 1 minute and 40 seconds. The text
    // follows with the next frame.
    number->Skip();
    host.Step();
    EXPECT_EQ(text->GetText(), "1'40");
    EXPECT_FALSE(number->IsPlay());
}

TEST_F(DisplaysTest, ADownloadWaitsBetweenTriesAndSurvivesBeingHidden) {
    server::Server site({.content = folder.Path(), .dataFolder = folder.Path() / "server", .isDatabaseInMemory = true});
    // This text cannot be decoded as a picture, so the first try fails. A real picture takes its
    // place five frames later.
    pack::UpdateFile(folder.Path() / "site/wide.png", "no picture");
    pack::UpdateFile(folder.Path() / "site/tall.png", Bitmap(2, 4).EncodePng());
    site.Listen();
    HttpClient& client = World::Current().Provide(std::make_shared<HttpClient>(site.CertificateFile()));
    World::Current().AddToPhase(Phase::Input, [&client] { client.Finish(); });

    const auto banner = Object::Create("banner", window);
    const auto picture = banner->Add<RawImage>();
    const auto download = banner->Add<UIRawImageDownload>();
    download->SetTextureURL(site.Address() + "/wide.png");
    host.Step(5);
    pack::UpdateFile(folder.Path() / "site/wide.png", Bitmap(4, 2).EncodePng());
    host.Step(135);
    // After 140 frames the real picture has long been there, but the widget is still waiting. The
    // next try comes within the 20 frames that follow.
    EXPECT_FALSE(download->IsDone());
    host.Step(20);
    ASSERT_TRUE(download->IsDone());
    EXPECT_EQ(picture->texture->Width(), 4);

    download->SetTextureURL(site.Address() + "/wide.png");
    host.Step();
    // The second address replaces the first at once, and hiding the banner must not lose it. Only
    // tall.png is 2 wide, so the width tells which picture was kept.
    download->SetTextureURL(site.Address() + "/tall.png");
    host.Step();
    banner->SetActive(false);
    banner->SetActive(true);
    host.Step(5);
    ASSERT_TRUE(download->IsDone());
    EXPECT_EQ(picture->texture->Width(), 2);
}

} // namespace
