/*
 * Takes a photo from the board's menu and follows it through the preview and the choice of service
 * to the post kept on the device. The tests look at the dialogs on screen, then read the sharing
 * outbox to see what was stored.
 */
#include "board/scene/GameSceneController.h"
#include "engine/device/Sharing.h"
#include "engine/io/Files.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/RawImage.h"
#include "tests/support/BoardJourney.h"
#include "ui/screens/MenuDialogManager.h"

#include <fmt/format.h>

namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Snapshot : public BoardJourney {
protected:
    void SetUp() override { StartTurns(); }

    // Must start from the board with its menu closed. It ends at the preview, not at the choice of
    // service, so callers wait for ShareSelect themselves.
    void TakeSnapshot() {
        Tap("openMenu");
        Wait(0.7f);
        Tap("photo");
        WaitUntil("the snapshot phase", [] {
            return GameSceneController::Instance()->currentPhase() == GameSceneController::GamePhase::Capture;
        });
        Look("CaptureFooter");
        Tap("shutterButton");
        WaitForDialog(MenuDialogId::ShareImage);
    }

    /// What the numbered post gives to the service: its words, then the link.
    static std::optional<std::string> Post(int number) { return PostFile(number, "post.txt"); }

    /// The name of the service that the numbered post is for.
    static std::optional<std::string> ServiceOf(int number) { return PostFile(number, "service.txt"); }

    // Each post has a folder named by its number padded to four digits, so post 1 is read from
    // "0001/post.txt". The result is empty when there is no such file, which the test of the Back
    // key relies on.
    static std::optional<std::string> PostFile(int number, const char* name) {
        return Files::Read(Service<Sharing>().Outbox() / fmt::format("{:04}", number) / name);
    }
};

TEST_F(Snapshot, ThePreviewFillsFourFifthsAndTheChoiceFollowsThreeSecondsLater) {
    TakeSnapshot();
    const auto shown = FindAll("MenuDialogShareImage/frame/picture");
    ASSERT_EQ(shown.size(), 1u);
    const auto picture = shown.front()->Get<RawImage>();
    ASSERT_TRUE(picture->texture);
    const Vec2 canvas =
        MenuDialogManager::Instance()->GetCanvasDialogScaler()->GetObject().Get<RectTransform>()->Extent();
    // On a canvas of 1000 by 500 the picture would have to measure 800 by 400.
    EXPECT_EQ(shown.front()->Get<RectTransform>()->Extent(), canvas * 0.8f);
    Look("ShareImage");
    // Kept under three seconds, so the preview must still be the ready dialog when it ends.
    Wait(2.5f);
    EXPECT_EQ(ReadyDialog(), MenuDialogId::ShareImage);
    WaitForDialog(MenuDialogId::ShareSelect);
    Look("ShareSelect");

    Tap("line");
    WaitUntil("where the post is kept", [] { return IsTextShown("送る写真とことばを保存しました。"); });
    EXPECT_TRUE(IsTextShown("LINE"));
    EXPECT_TRUE(IsTextShown("0001"));
    Look("SharedPostKept");
    Tap("OK");
    WaitForTurn();
    const auto post = Post(1);
    ASSERT_TRUE(post);
    EXPECT_THAT(*post, StartsWith("にっぽんを旅して")) << "the words come first, as they are posted";
    EXPECT_EQ(ServiceOf(1), "LINE\n");
    EXPECT_THAT(*post, HasSubstr("#パレル"));
    // The template's phrase marks stay behind: they are for the line breaker alone.
    EXPECT_THAT(*post, testing::Not(HasSubstr("\u200b")));
    EXPECT_TRUE(Files::Exists(Service<Sharing>().Outbox() / "0001" / "image.png"));

    // A second snapshot in the same run must get a folder of its own, number 2, with words that
    // differ from the first service's.
    TakeSnapshot();
    WaitForDialog(MenuDialogId::ShareSelect);
    Tap("twitter");
    WaitUntil("where the post is kept", [] { return IsTextShown("送る写真とことばを保存しました。"); });
    Tap("OK");
    WaitForTurn();
    ASSERT_TRUE(Post(2));
    EXPECT_THAT(*Post(2), StartsWith("パレルと旅した"));
    EXPECT_EQ(ServiceOf(2), "Twitter\n");
}

TEST_F(Snapshot, EscapeAtTheChoiceSharesNothingAndTheBoardReturns) {
    TakeSnapshot();
    WaitForDialog(MenuDialogId::ShareSelect);
    PressKey(Key::Back);
    WaitForNoDialog();
    WaitForTurn();
    // Numbering starts at 1, so a missing first post means that nothing was kept.
    EXPECT_FALSE(Post(1));
}

} // namespace
