/*
 * Checks the two uses of a captured screen, a still picture behind a window and an image file on
 * disk, on a running board with graphics started.
 */
#include "board/turn/hud/GameMenuController.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Texture.h"
#include "engine/io/Files.h"
#include "engine/ui/graphics/RawImage.h"
#include "foundation/capture/ScreenCaptureGame.h"
#include "tests/support/BoardJourney.h"

using CaptureTest = BoardJourney;

TEST_F(CaptureTest, TheBoardFreezesBehindAWindowAndComesBack) {
    StartTurns();
    Host().StartGraphics();
    const Ref<Camera> camera = Camera::Main();
    const auto hud = FindComponent<GameMenuController>();
    hud->DrawOnFullGameScreen();
    // The freeze is looked at after a frame has run, whereas switching it off shows its effect
    // without one.
    Step();
    EXPECT_FALSE(camera->IsEnabled());
    ASSERT_TRUE(hud->FullScreenImage()->IsActiveAndEnabled());
    EXPECT_EQ(hud->FullScreenImage()->texture->Pixels().At(100, 100).a, 255);
    Look("FrozenBoard");

    hud->DrawOffFullGameScreen();
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_FALSE(hud->FullScreenImage()->IsEnabled());
}

TEST_F(CaptureTest, ASnapshotIsWrittenOrItsFailureIsTold) {
    StartTurns();
    Host().StartGraphics();
    const auto capture = FindComponent<ScreenCaptureGame>(Search::IncludeInactive);
    capture->GetObject().SetActive(true);
    // Waits for the shot to finish before asking whether it failed, so shots do not overlap.
    const auto shoot = [&](const std::string& name) {
        capture->CreateScreenShot(name);
        WaitUntil("the snapshot", [&] { return capture->IsUsedScreenShot(); }, 1);
        return !capture->HasFailed();
    };

    ASSERT_TRUE(shoot("image.png"));
    const auto picture = Bitmap::Decode(Files::Read(Service<Folders>().data / "image.png").value());
    EXPECT_EQ(picture.value().width, Service<Screen>().width);
    EXPECT_NE(picture->At(100, 100), (Pixel{0, 0, 0, 255}));
    // "image.png" is a file by now, so nothing can be written beneath it. The next shot succeeds,
    // which shows that the failure does not stick.
    EXPECT_FALSE(shoot("image.png/inside_a_file.png"));
    EXPECT_TRUE(shoot("image.png"));
}
