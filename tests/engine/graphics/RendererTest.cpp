/*
 * Draws small scenes and reads back pixels and the renderer's counts of drawables, batches and
 * triangles. The scenes cover sorting, culling, batching, clipping groups, meshes, cubes,
 * materials, render textures and camera hooks. Several tests change a scene between two
 * screenshots, so each expectation builds on the state left by the lines before it. Tests that
 * need a material's shader or a real blur call StartGraphics first; the hook test also runs
 * without it.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/CameraHook.h"
#include "engine/graphics/CubeRenderer.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "tests/engine/graphics/DrawingTest.h"

using namespace engine;

namespace {

/// An overlay that draws the sprites on its object at half strength, cut to the screen's lower left 50 × 20 pixels.
struct ClippingGroup : Drawable {
    bool IsOverlay() const override { return true; }
    bool IsGroup() const override { return true; }

    void Draw(DrawList& list) override {
        list.PushClip({0, 0}, {50, 20}, Mat4(1));
        list.opacity = 0.5f;
        GetObject().Get<SpriteRenderer>()->Draw(list);
        // Ends the clip, so that what is drawn after this group isn't cut as well.
        list.PopClip();
    }
};

// Asks for the camera's image until it has received one, then stops asking. A test arms it again
// by setting isWaiting.
struct BlurredCapture : Component, CameraHook {
    bool WantsImage() const override { return isWaiting; }

    void OnCameraDrawn(RenderTexture& image) override {
        // The blur works on the copy, so the camera's own image stays sharp.
        Graphics::Blit(image, copy);
        Graphics::Blur(copy, Material("Blur"), 4);
        isWaiting = false;
    }

    bool isWaiting = true;
    RenderTexture copy{200, 100};
};

} // namespace

TEST_F(DrawingTest, SpritesStandUprightMirrorAndFollowTheirTexture) {
    const auto texture = std::make_shared<Texture>(2, 2, Blue);
    // Row 0 is the top row: the square covers x from 2 to 4 and y from 1 to 3, and this pixel
    // fills its upper left quarter, around (2.5, 2.5).
    texture->SetPixel(0, 0, Red);
    const auto square = AddSquare({3, 2, 0}, WhitePixel);
    square->sprite = SpriteOf(texture);
    EXPECT_EQ(Seen({2.5, 2.5}), Red);
    EXPECT_EQ(Seen({2.5, 1.5}), Blue);
    EXPECT_EQ(Seen({2.5, 0.5}), Black);

    // The square mirrors about its own centre, so what was at x = 2.5 is now at 3.5.
    square->scale.x = -1;
    // The texture has already been drawn once, so this change has to reach the screen afterwards.
    // Half-transparent green over black gives 128.
    texture->SetPixel(0, 1, {0, 255, 0, 128});
    EXPECT_EQ(Seen({3.5, 2.5}), Red);
    EXPECT_EQ(Seen({3.5, 1.5}), (Pixel{0, 128, 0, 255}));
}

TEST_F(DrawingTest, SortsByCameraThenSortingLayerThenOrderThenDistance) {
    NameSortingLayer(1, "TestFront");
    AddSquare({0, 0, -1}, Red);
    const auto farther = AddSquare({0, 0, 1}, Green);
    const auto farthest = AddSquare({0, 0, 2}, Blue);
    // With equal layers and orders the nearest wins. Below, a higher order beats distance, and
    // then a later layer beats order.
    EXPECT_EQ(Seen(), Red);
    farther->sortingOrder = 1;
    EXPECT_EQ(Seen(), Green);
    farthest->sortingLayer = "TestFront";
    EXPECT_EQ(Seen(), Blue);

    const auto other = AddAt<Camera>({0, 0, -10});
    // This camera sees layer 3 alone. At its first depth its green lands on top of the other
    // camera's picture; at −1 it is drawn earlier and gets covered.
    other->cullingMask = MaskOf(3);
    farther->GetObject().SetLayer(3);
    EXPECT_EQ(Seen(), Green);
    other->depth = -1;
    EXPECT_EQ(Seen(), Blue);
}

TEST_F(DrawingTest, CullsWhatIsOffTheScreenAndBatchesTheRest) {
    for (int x = -50; x <= 50; ++x)
        AddSquare({x + 0.5f, 0, 0}, x % 2 ? Red : Blue);
    host->Screenshot();
    // A square spans x − 0.5 to x + 1.5 and the screen −10 to 10, so those from x = −11 to 10 are
    // visible, which makes 22. They share a texture, so their different colours still fit one
    // batch.
    EXPECT_EQ(Renderer::Current().LastDrawing().drawables, 22);
    EXPECT_EQ(Renderer::Current().LastDrawing().batches, 1);
}

TEST_F(DrawingTest, CullsWhatIsScaledToNothing) {
    // One square is flattened by the renderer's own scale and in one direction only, the other by
    // the scale of its object.
    AddSquare({0, 0, 0}, Red)->scale = Vec3(0, 1, 1);
    AddSquare({3, 0, 0}, Red)->GetObject().SetLocalScale(Vec3(0));
    host->Screenshot();
    EXPECT_EQ(Renderer::Current().LastDrawing().drawables, 0);
}

// A red and a green square of two different textures, and last a blue one of the red one's texture.
TEST_F(DrawingTest, ASpriteJoinsAnEarlierBatchOnlyWhereNothingBetweenOverlapsIt) {
    const AssetPtr<Sprite> otherWhite = SpriteOf(std::make_shared<Texture>(2, 2, WhitePixel));
    AddSquare({-4, 0, 0}, Red);
    const auto green = AddSquare({0, 0, 0}, Green);
    green->sprite = otherWhite;
    green->sortingOrder = 1;
    const auto blue = AddSquare({}, Blue);
    blue->sortingOrder = 2;

    struct Case {
        float blueX;
        int batches;
    };
    // Clear of the green one, over it, and over the red one alone.
    for (const auto& [blueX, batches] : {Case{4, 2}, Case{1, 3}, Case{-3.5f, 2}}) {
        blue->GetObject().SetLocalPosition({blueX, 0, 0});
        EXPECT_EQ(Seen({blueX - 0.5f, 0}), Blue) << blueX;
        EXPECT_EQ(Renderer::Current().LastDrawing().batches, batches) << blueX;
    }
    EXPECT_EQ(Seen({-0.5f, 0}), Green);
    EXPECT_EQ(Seen({-4.8f, 0}), Red);
}

TEST_F(DrawingTest, AGroupAloneDrawsWhatIsBelowIt) {
    const auto square = AddSquare({0, 0, 0}, Red);
    // The sprite covers the whole screen, so the edges seen below come from the clip. If the
    // sprite also drew itself, there would be red outside them.
    square->scale = Vec3(1000);
    square->GetObject().Add<ClippingGroup>();
    const Bitmap picture = host->Screenshot();
    // Rows count from the top, so the lowest 20 begin at ScreenHeight − 20. Columns 0 to 49 lie
    // inside, and half of 255 rounds to 128.
    EXPECT_EQ(picture.At(49, ScreenHeight - 20), (Pixel{128, 0, 0, 255}));
    EXPECT_EQ(picture.At(50, ScreenHeight - 20), Black);
    EXPECT_EQ(picture.At(49, ScreenHeight - 21), Black);
}

TEST_F(DrawingTest, LargeMeshesArePlacedAndTintedAndQueuedOnesLastOneFrame) {
    const auto mesh = std::make_shared<Mesh>();
    for (int quad = 0; quad < 100; ++quad)
        mesh->AddQuad({-1, -1}, {1, 1}, {}, {}, {255, 255, 0, 255});
    const auto renderer = AddAt<MeshRenderer>({5, 3, 0});
    renderer->mesh = mesh;
    // The tint multiplies: yellow (1, 1, 0) times (0, 1, 1) leaves green.
    renderer->color = {0, 1, 1, 1};
    // Queued for the current frame, at the origin and without a tint. The screenshots before Step
    // still show it; the one after it doesn't.
    Graphics::DrawMesh(mesh, Mat4(1), nullptr, 0);
    EXPECT_EQ(Seen({5, 3}), Green);
    EXPECT_EQ(Seen(), (Pixel{255, 255, 0, 255}));
    host->Step();
    EXPECT_EQ(Seen(), Black);
}

// The screen shows x from -10 to 10: of quads one unit wide from -50 to 50, those that touch that stretch are drawn,
// and so is the one that spans it all.
TEST_F(DrawingTest, ALargeMeshLeavesOutTheTrianglesOutsideTheView) {
    const auto mesh = std::make_shared<Mesh>();
    for (int x = -50; x < 50; ++x)
        mesh->AddQuad({x, -1}, {x + 1, 1}, {}, {}, Red);
    // Both ends lie outside the view, so a test that looked only for corners inside it would
    // wrongly drop this quad.
    mesh->AddQuad({-100, 2}, {100, 3}, {}, {}, Green);
    AddAt<MeshRenderer>({0, 0, 0})->mesh = mesh;
    EXPECT_EQ(Seen({-9.5f, 0}), Red);
    EXPECT_EQ(Seen({9.5f, 0}), Red);
    EXPECT_EQ(Seen({0, 2.5f}), Green);
    // Quads that merely touch the edge count too, so x runs from −11, which ends at −10, to 10,
    // which begins there: 22 quads and the long one, with two triangles each.
    EXPECT_EQ(Renderer::Current().LastDrawing().triangles, 2 * 22 + 2);
}

TEST_F(DrawingTest, ACubeShowsOnlyTheFaceTurnedToTheCamera) {
    camera->orthographic = false;
    const auto cube = AddAt<CubeRenderer>({0, 0, 0});
    cube->size = 4;
    cube->front = SpriteOf(std::make_shared<Texture>(1, 1, Red));
    cube->right = SpriteOf(std::make_shared<Texture>(1, 1, Green));
    cube->bottom = SpriteOf(std::make_shared<Texture>(1, 1, Blue));
    // Turning by 90 degrees about y brings the right face to the front, and about x the bottom
    // one.
    for (const auto& [angles, face] : {std::pair{Vec3(0), Red}, {{0, 90, 0}, Green}, {{90, 0, 0}, Blue}}) {
        cube->GetObject().SetLocalEulerAngles(angles);
        EXPECT_EQ(Seen(), face);
    }
}

TEST_F(DrawingTest, MaterialsBlendAndFeedTheirShader) {
    host->StartGraphics();
    Graphics::WarmUpShaders();
    AddSquare({0, 0, 1}, Red);
    const auto square = AddSquare({0, 0, 0}, Green);
    square->material = std::make_shared<Material>();
    square->material->blend = BlendMode::Additive;
    // Additive blending adds the green to the red behind it, which gives yellow.
    EXPECT_EQ(Seen(), (Pixel{255, 255, 0, 255}));

    square->sprite = SpriteOf(std::make_shared<Texture>(1, 1, Blue));
    // The sprite is blue but green is seen: this shader takes the renderer's colour in place of
    // the texture's.
    square->material = std::make_shared<Material>("Colour");
    EXPECT_EQ(Seen(), Green);

    square->sprite = white;
    square->color = Color::White();
    square->material = std::make_shared<Material>("UI/Wipe");
    square->material->SetColor("_Color", ToColor(Blue));
    // A mask of 128 is about 0.5. While _Range is below that, the square shows its blue; above it,
    // the red square behind appears.
    square->material->SetTexture("_MaskTex", std::make_shared<Texture>(1, 1, Pixel{128, 0, 0, 255}));
    for (const auto& [range, expected] : {std::pair{0.0f, Blue}, {0.4f, Blue}, {0.6f, Red}, {1.0f, Red}}) {
        square->material->SetFloat("_Range", range);
        EXPECT_EQ(Seen(), expected) << range;
    }
}

TEST_F(DrawingTest, ACameraDrawsIntoItsTexture) {
    AddSquare({0, 3, 0}, {255, 0, 0, 128});
    camera->targetTexture = std::make_shared<RenderTexture>(100, 100);
    EXPECT_EQ(Seen({0, 3}), Black);
    // The colour keeps its full 255 beside an alpha of 128, so it was neither mixed with a black
    // background nor left multiplied by alpha.
    EXPECT_EQ(PixelAt(camera->targetTexture->Pixels(), {0, 3}), (Pixel{255, 0, 0, 128}));
}

TEST_F(DrawingTest, HooksFinishWithoutADeviceAndCaptureWithOne) {
    AddSquare({0, 2, 0}, Red)->scale = Vec3(2);
    const auto capture = camera->GetObject().Add<BlurredCapture>();
    // No graphics device has been started yet. The hook must still be called, or whoever waits for
    // the image would wait forever.
    host->Step();
    EXPECT_FALSE(capture->isWaiting);
    EXPECT_EQ(capture->copy.Pixels().width, 200);

    host->StartGraphics();
    capture->isWaiting = true;
    host->Step();
    const Bitmap& blurred = capture->copy.Pixels();
    EXPECT_GT(PixelAt(blurred, {0, 2}).r, 240);
    // The square spans −2 to 2, so this point lies two pixels outside its edge, where the blur
    // brings some red. The wide tolerance leaves room for how steeply it falls off.
    EXPECT_NEAR(PixelAt(blurred, {2.2, 2}).r, 90, 50);
    // Three units, or thirty pixels, below the square: too far for the blur to reach.
    EXPECT_EQ(PixelAt(blurred, {0, -3}), Black);
}
