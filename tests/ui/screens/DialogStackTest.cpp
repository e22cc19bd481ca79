/*
 * Drives the dialog stack through opening, covering, closing and destroying windows, and checks
 * what the windows, the waiting routines and the graphics device see of it. Openings are requests
 * that complete some frames later, so the tests wait for a dialog before they touch it. A
 * recording dialog logs the stack's calls, a picture whose decoding can be held delays an opening
 * at will, and a page with a known size in bytes shows when a texture is sent.
 */
#include "engine/graphics/DecodingPool.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/gpu/Gpu.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "shops/CrystalHintItem.h"
#include "tests/ui/screens/ScreensTest.h"
#include "ui/screens/MenuDialogCrystalHint.h"
#include "ui/screens/MenuDialogDecide.h"
#include "ui/screens/MenuDialogTwoButtons.h"
#include "ui/screens/system/BackKey.h"

#include <atomic>
#include <thread>

namespace {

using Answers = std::vector<bool>;

// Nothing is written until the question ends, so an empty list means that it is still open. The
// list must outlive the routine, which keeps only a pointer to it.
Routine Ask(Answers* answers) {
    answers->push_back(co_await AskYesNo("購入の確認", "ひろばの噴水を3400コインで\n購入しますか？"));
}

/// Writes down what the stack tells it.
class WatchedDialog : public MenuDialogBehaviour {
public:
    void Open(const DialogValue&) override {
        calls += "open ";
        // Measured in Open, ahead of OnShow, so that the count tells what was on the device before
        // the window first appeared. Without a device it stays as it was.
        if (const Gpu* gpu = Gpu::Current()) deviceBytesAtOpening = gpu->TextureBytes();
    }
    void OnShow() override { calls += "show "; }
    void OnOpenAnimEnd() override { calls += "ready "; }
    void OnHide(Callback<void()>) override { calls += "hide "; }

    void OnForeground() override {
        calls += "front ";
        // Closes the dialog from inside the stack's own notification, which the stack has to
        // survive.
        if (closesInFront) CloseSelf();
    }

    std::string calls;
    bool closesInFront = false;
    std::int64_t deviceBytesAtOpening = 0;
};

/// A picture that the shared workers decode only once it is let go, as a large one that takes a while.
class HeldPicture {
public:
    HeldPicture() {
        Texture::SetDecodingAhead(true);
        // The job captures this and spins on a worker until the flag is set. The object therefore
        // can't be copied and must not die before the job has ended.
        DecodingPool::Shared().Queue(std::make_shared<TexturePicture>(1, 1, [this] {
            while (!m_IsLetGo)
                std::this_thread::yield();
            return std::optional(Bitmap(1, 1));
        }));
    }
    HeldPicture(const HeldPicture&) = delete;
    ~HeldPicture() {
        // Letting go comes before Finish: a job that still spins could never end, and it reads a
        // member of this object.
        LetGo();
        DecodingPool::Shared().Finish();
        Texture::SetDecodingAhead(false);
    }

    void LetGo() { m_IsLetGo = true; }

private:
    // Written by the test's thread while a worker reads it.
    std::atomic<bool> m_IsLetGo = false;
};

class DialogStackTest : public ScreensTest {
protected:
    void OpenQuestion() {
        System().StartRoutine(Ask(&answers));
        WaitForDialog(MenuDialogId::YesNo);
    }

    /// Opens a watched dialog as a resident of the scene.
    Ref<WatchedDialog> OpenWatched() {
        const auto dialog = PlaceWatched();
        Stack().OpenDialog(MenuDialogId::Profile);
        WaitForDialog(MenuDialogId::Profile);
        return dialog;
    }

    Ref<WatchedDialog> PlaceWatched() {
        // The object's name, Profile, matches the id that the tests open. OnStarted runs after the
        // component is in place, so that the stack can take the new dialog into account.
        const auto dialog =
            Object::Create("Profile", FindObject("dialogs", Search::IncludeInactive))->Add<WatchedDialog>();
        Stack().OnStarted();
        return dialog;
    }

    /// A watched dialog that shows a page of its own, on a host that draws every frame, as the game's does.
    Ref<WatchedDialog> PlaceWatchedWithPage() {
        Host().SetDrawingEveryFrame(true);
        const auto dialog = PlaceWatched();
        // The thread that builds the page is remembered as the main one. A decoding that runs
        // there is counted, which lets a test prove that the work was left to the workers.
        const auto page = std::make_shared<Texture>(PageSide, PageSide, [this, main = std::this_thread::get_id()] {
            if (std::this_thread::get_id() == main) ++pageDecodingsOnTheMainThread;
            return std::optional(Bitmap(PageSide, PageSide, Pixel{200, 120, 40, 255}));
        });
        Object::Create("picture", dialog->GetObject())->Add<Image>()->sprite = std::make_shared<Sprite>(page);
        return dialog;
    }

    void OpenAndCloseWatched() {
        Stack().OpenDialog(MenuDialogId::Profile);
        WaitForDialog(MenuDialogId::Profile);
        Stack().CloseDialog();
        WaitForNoDialog();
    }

    static constexpr int PageSide = 256;
    // Four bytes a pixel: 256 * 256 * 4 = 262144. The first factor is widened so that the product
    // is computed in 64 bits.
    static constexpr std::int64_t PageBytes = std::int64_t{PageSide} * PageSide * 4;
    Answers answers;
    std::atomic<int> pageDecodingsOnTheMainThread = 0;
};

TEST_F(DialogStackTest, TheFirstPressDecidesAndTheWindowBelowIsBlockedMeanwhile) {
    Stack().OpenDialog(MenuDialogId::Option);
    WaitForDialog(MenuDialogId::Option);
    OpenQuestion();
    // An empty point means that no touch can reach the button, as the question covers the window.
    EXPECT_FALSE(ReachOf("MenuDialogOption/close").point);

    Look("QuestionOverWindow");
    // The place of the second button is noted while it can still be reached. TapAt then presses
    // that spot without looking for the button, right after the first press has decided.
    const Vec2 no = ReachOf("いいえ").point.value();
    Tap("はい");
    TapAt(no);
    WaitForDialog(MenuDialogId::Option);
    EXPECT_EQ(answers, Answers{true});

    Tap("MenuDialogOption/close");
    WaitForNoDialog();
}

TEST_F(DialogStackTest, AQuestionThatEndsWithoutAPressAnswersNo) {
    // Each entry ends the question by another route, down to destroying its object behind the
    // stack's back and loading a scene. The routine has to be resumed with false each time, or it
    // would wait forever.
    const std::vector<std::function<void()>> endings{
        [] { Stack().CloseDialog(); },
        [] { Stack().CloseAllDialog(); },
        [] { Stack().ExecAndroidBackButton(); },
        [] { Stack().DestroyDialog(MenuDialogId::YesNo); },
        [] { Stack().DestroyAllDialog(); },
        [] { Stack().GetForegroundDialog()->GetObject().Destroy(); },
        [] { World::Current().LoadScene("ScreensTestScene"); },
    };
    for (const auto& end : endings) {
        answers.clear();
        OpenQuestion();
        end();
        // Leaves time for a closing animation or the scene load before looking for leftovers.
        Wait(1);
        EXPECT_EQ(answers, Answers{false});
        EXPECT_FALSE(FindObject("MenuDialogYesNo", Search::IncludeInactive));
        EXPECT_FALSE(FindObject("DialogBackground", Search::IncludeInactive));
    }
}

TEST_F(DialogStackTest, AHandSteppedRoutineGetsItsAnswer) {
    SteppedRoutine task(Ask(&answers));
    // The test advances this routine itself. The first step asks the question; later ones return
    // true until the answer has been taken.
    task.Step();
    Tap("はい");
    WaitUntil("the task", [&task] { return !task.Step(); });
    EXPECT_EQ(answers, Answers{true});
}

TEST_F(DialogStackTest, AMissingDialogLeavesNothingBlockedOrHidden) {
    Stack().OpenDialog(MenuDialogId::Option);
    WaitForDialog(MenuDialogId::Option);
    const RoutineHandle waiting = System().StartRoutine(ShowDialogInstead(MenuDialogId::Kind));
    // The tap proves that the window is still shown and can be reached after the failed opening,
    // and the routine must have ended instead of waiting for a dialog that never comes.
    Tap("MenuDialogOption/close");
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(DialogStackTest, ADialogHearsOfBeingCoveredHiddenAndUncovered) {
    const auto dialog = OpenWatched();
    // Taking the log also empties it, so each check sees only the calls made since the last one.
    EXPECT_EQ(std::exchange(dialog->calls, ""), "open show ready ");

    Stack().OpenDialog_CurrentDialogHide(MenuDialogId::Option);
    WaitForDialog(MenuDialogId::Option);
    EXPECT_FALSE(dialog->GetObject().IsActive());
    Stack().CloseDialog();
    WaitForDialog(MenuDialogId::Profile);
    // The hide comes from the covering window; the other three calls come when that window closes
    // and this one returns.
    EXPECT_EQ(std::exchange(dialog->calls, ""), "hide front show ready ");
    EXPECT_TRUE(FindObject("DialogBackground"));

    dialog->closesInFront = true;
    OpenQuestion();
    Tap("いいえ");
    WaitForNoDialog();
    // A question laid on top causes no hide, so the log starts with the return to the front. The
    // dialog closes itself there, and that brings the one hide.
    EXPECT_EQ(dialog->calls, "front hide ");
}

// Its first frame would otherwise wait for the pictures; a picture that takes too long holds it back no further.
TEST_F(DialogStackTest, ADialogIsMadeOnceThePicturesBeingDecodedAreDone) {
    const auto dialog = PlaceWatched();
    {
        HeldPicture picture;
        Stack().OpenDialog(MenuDialogId::Profile);
        Step(5);
        // After five frames with the worker held, even Open has not run; the request is only
        // pending.
        EXPECT_EQ(dialog->calls, "");
        EXPECT_TRUE(Stack().IsOpenPending());
        picture.LetGo();
        WaitForDialog(MenuDialogId::Profile);
        EXPECT_EQ(std::exchange(dialog->calls, ""), "open show ready ");
    }
    Stack().CloseDialog();
    WaitForNoDialog();

    // Let go only by its destructor at the end of the test, so the dialog that is up after 0.6 s
    // came up while the picture was still being decoded.
    const HeldPicture stuck;
    Stack().OpenDialog(MenuDialogId::Profile);
    Wait(0.6f);
    EXPECT_EQ(Stack().GetForgroundDialogId(), MenuDialogId::Profile);
}

// Its first frame would otherwise decode the page, or wait for a worker to, and send it whole.
TEST_F(DialogStackTest, AWindowsOwnPageThatTheDeviceLetGoOfIsSentAgainBeforeTheWindowIsMade) {
    const auto dialog = PlaceWatchedWithPage();
    // Returns how much the device's textures grew between the request and the dialog's Open. A
    // page that is sent ahead gives 262144; one that is still on the device, or is sent only after
    // Open, gives 0.
    const auto pageBytesSentBeforeTheOpening = [&] {
        Step(2);
        const std::int64_t before = Gpu::Current()->TextureBytes();
        OpenAndCloseWatched();
        return dialog->deviceBytesAtOpening - before;
    };
    EXPECT_EQ(pageBytesSentBeforeTheOpening(), PageBytes);

    // With no budget, eleven undrawn seconds are enough for the device to drop the page. Otherwise
    // the second opening would find it there and measure 0.
    Gpu::Current()->SetTextureBudget(0);
    Wait(11);
    EXPECT_EQ(pageBytesSentBeforeTheOpening(), PageBytes);
    EXPECT_EQ(pageDecodingsOnTheMainThread, 0);
}

// The opening waits here for another picture, and the device's ten seconds for an undrawn page run out meanwhile.
TEST_F(DialogStackTest, AWindowsPageThatTheDeviceIsAboutToLetGoOfIsKeptForTheOpening) {
    PlaceWatchedWithPage();
    OpenAndCloseWatched();
    Gpu::Current()->SetTextureBudget(0);
    // The request comes at 9.8 s and the other picture holds it for 0.4 s, so the limit of ten
    // seconds passes at 10.2 s with the opening still pending. The page must not need decoding on
    // the main thread afterwards.
    Wait(9.8f);
    {
        const HeldPicture other;
        Stack().OpenDialog(MenuDialogId::Profile);
        Wait(0.4f);
    }
    WaitForDialog(MenuDialogId::Profile);
    EXPECT_EQ(pageDecodingsOnTheMainThread, 0);
}

// The first window still sends its page to the device when the second, which has nothing to send, could be made.
TEST_F(DialogStackTest, WindowsAskedForInOneFrameStackInTheOrderAskedWhateverTheirPagesTake) {
    const auto dialog = PlaceWatchedWithPage();
    // Opened and closed once beforehand, so that this window has nothing left to send when both
    // are asked for.
    Stack().OpenDialog(MenuDialogId::Option);
    WaitForDialog(MenuDialogId::Option);
    Stack().CloseDialog();
    WaitForNoDialog();

    Stack().OpenDialog(MenuDialogId::Profile);
    Stack().OpenDialog(MenuDialogId::Option);
    WaitForDialog(MenuDialogId::Option);
    EXPECT_EQ(Stack().OpenDialogIds(), (std::vector{MenuDialogId::Profile, MenuDialogId::Option}));
    // Profile has been made and shown, but its opening animation has not reported its end by the
    // time the window above it is ready.
    EXPECT_EQ(dialog->calls, "open show ");
}

TEST_F(DialogStackTest, ACloseCallbackMayChangeTheStack) {
    int calls = 0;
    Stack().OpenDialog(MenuDialogId::Option);
    // The callback closes the stack's top, destroys the window below and asks for a new dialog,
    // all while the message is itself closing. The count must stay at 1: the inner close may not
    // run the callback again.
    OpenMessage("", "ひとつめ", {&Stack(), [&calls](const DialogValue&) {
                                     ++calls;
                                     Stack().CloseDialog();
                                     Stack().DestroyDialog(MenuDialogId::Option);
                                     Stack().OpenDialog(MenuDialogId::YesNo);
                                 }});
    Tap("OK");
    WaitForDialog(MenuDialogId::YesNo);
    Stack().CloseDialog();
    WaitForNoDialog();
    EXPECT_EQ(calls, 1);
}

TEST_F(DialogStackTest, ALongMessageWrapsAtTwentyCharactersAndItsFrameAndButtonGrow) {
    std::string message;
    for (int row = 0; row < 6; ++row) {
        // Twenty characters a row, so six rows make 120 and fill the lines exactly.
        message += "いろはにほへとちりぬるをわかよたれそつね";
    }
    const MenuDialogDecide::OpenParameter custom{.ButtonName = "ホームへもどって確かめる", .MessageFontSize = 28};
    Stack().OpenDialog(MenuDialogId::Decide, {},
                       DialogParameter::With(custom, "とても長いおしらせがとどきました", message));
    WaitForDialog(MenuDialogId::Decide);

    Look("LongMessage");
    Object& dialog = Stack().GetForegroundDialog()->GetObject();
    const auto text = dialog.FindChild("message")->Get<Text>();
    const float sixRows = text->PreferredHeight();
    EXPECT_NEAR(text->GetRect().Height(), sixRows, 0.01);
    EXPECT_GT(dialog.FindChild("ok")->Get<RectTransform>()->Width(), 300);
    // The 121st character no longer fits the sixth row, so the text needs a seventh and grows
    // taller.
    text->SetText(message + "な");
    EXPECT_GT(text->PreferredHeight(), sixRows);
}

TEST_F(DialogStackTest, NoticesAndQuestionsHangTheirTextFromTheTop) {
    const auto messageAlignment = [] {
        // Looked up on every call, since the notice and the question are different dialogs.
        return Stack().GetForegroundDialog()->GetObject().FindChild("message")->Get<Text>()->align;
    };
    OpenMessage("おしらせ", "サイコロが回復しました！");
    WaitForDialog(MenuDialogId::Decide);
    Look("NoticeFromTheTop");
    EXPECT_EQ(messageAlignment(), Alignment::UpperCenter);
    Stack().CloseDialog();
    WaitForNoDialog();

    OpenQuestion();
    Look("QuestionFromTheTop");
    EXPECT_EQ(messageAlignment(), Alignment::UpperCenter);
}

TEST_F(DialogStackTest, OnTheBoardTheBackKeyClosesOneDialogAtATimeAndThenAsksToQuit) {
    Stack().OpenDialog(MenuDialogId::Option);
    OpenQuestion();
    // True means that the key was used up by a dialog. The first press closes the question, which
    // counts as a no, the second closes the window, and the third finds nothing and returns false.
    EXPECT_TRUE(RouteBackKeyOnBoard());
    WaitForDialog(MenuDialogId::Option);
    EXPECT_EQ(answers, Answers{false});
    EXPECT_TRUE(RouteBackKeyOnBoard());
    WaitForNoDialog();
    EXPECT_FALSE(RouteBackKeyOnBoard());
}

TEST_F(DialogStackTest, CrystalHintRowsWithoutACrystalAreHidden) {
    Stack().OpenDialog(MenuDialogId::CrystalHint);
    Step(2);
    // The rows get texts while they are still active, before the dialog is opened again without a
    // crystal.
    for (const auto& row : FindComponents<CrystalHintItem>()) {
        row->Name("みどりのクリスタル");
        row->Hint("東北地方の青いマスに止まると、ときどき見つかります。");
    }
    WaitForDialog(MenuDialogId::CrystalHint);
    const auto dialog = Stack().GetForegroundDialog();
    // Open is called directly on the dialog that is already showing, this time with a null
    // crystal. Afterwards the search finds no row, because it passes over inactive objects.
    dialog->Open(DialogParameter::With(MenuDialogCrystalHint::OpenParameter{{nullptr}}));
    EXPECT_FALSE(FindComponent<CrystalHintItem>());
    Tap("とじる");
    WaitForNoDialog();
}

TEST_F(DialogStackTest, PositionChangeSwapsTheButtons) {
    MenuDialogTwoButtons::OpenParameter parameter;
    parameter.PositionChange = true;
    Stack().OpenDialog(MenuDialogId::YesNo, {}, parameter);
    WaitForDialog(MenuDialogId::YesNo);
    // A smaller x lies further left, so the yes button has to come first.
    EXPECT_LT(ReachOf("はい").point.value().x, ReachOf("いいえ").point.value().x);
}

} // namespace
