/*
 * Journeys through the menu's page of further entries: the sound options, the achievements, the
 * help and document pages, and the support mail. The fixture starts a turn before each test, and
 * each test then opens the page itself. Effects outside the windows are read from the services for
 * audio, links and the clipboard, while settings are read from the profile and, for the music,
 * once more after a new launch.
 */
#include "data/user/UserProfileData.h"
#include "engine/audio/AudioDevice.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Links.h"
#include "foundation/sound/SoundManager.h"
#include "tests/support/BoardJourney.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class OtherMenu : public BoardJourney {
protected:
    void SetUp() override { StartTurns(); }

    void Open() {
        Tap("openMenu");
        Wait(0.7f);
        Tap("others");
        WaitForDialog(MenuDialogId::OtherTop);
        Wait(0.7f);
    }

    /// Taps, and lets the board's touch guard run out.
    void TapAndRest(std::string_view query) {
        Tap(query);
        Wait(0.7f);
    }

    // Clips from earlier taps are counted too, so a test compares two counts taken around a step.
    static long TimesPlayed(const std::string& clip) {
        return std::ranges::count(Service<AudioDevice>().Played(), clip);
    }

    static bool IsBgmHeard() {
        return std::ranges::any_of(Service<AudioDevice>().NowPlaying(),
                                   [](const std::string& clip) { return clip.starts_with("BGM_"); });
    }
};

TEST_F(OtherMenu, MusicOffIsSilentAtOnceAndAfterARestart) {
    Open();
    Look("OtherTop");
    TapAndRest("option");
    WaitForDialog(MenuDialogId::Option);
    EXPECT_TRUE(IsTextShown("オプション"));
    Look("Option");
    // Without music playing here, the silence checked below would prove nothing.
    ASSERT_TRUE(IsBgmHeard());

    TapAndRest("music/on");
    EXPECT_FALSE(IsBgmHeard());
    EXPECT_EQ(SoundControl::SoundManager::Instance()->BgmVolume(), 0);

    // The query names the state that the switch shows, so this tap turns the effects off. The
    // count is taken only after it, and the tap that turns them on again has to add exactly one
    // sound.
    TapAndRest("effects/on");
    const long taps = TimesPlayed("SE_sys_tap");
    TapAndRest("effects/off");
    EXPECT_EQ(TimesPlayed("SE_sys_tap"), taps + 1);
    EXPECT_TRUE(MyProfile().GetUserDataSeSetting());

    TapAndRest("close");
    WaitForDialog(MenuDialogId::OtherTop);
    EXPECT_TRUE(IsTextShown("その他"));
    // Back on the page, its entries have to be within reach again, not merely drawn.
    EXPECT_TRUE(ReachOf("help").point);

    // After a new launch the setting can no longer come from the running game's memory: it has to
    // have been kept.
    Launch();
    EnterBoard();
    EXPECT_FALSE(MyProfile().GetUserDataBgmSetting());
    EXPECT_FALSE(IsBgmHeard());
}

TEST_F(OtherMenu, TheAchievementsShowWhichAreReached) {
    Open();
    TapAndRest("option");
    WaitForDialog(MenuDialogId::Option);
    TapAndRest("achievements");
    WaitUntil("the achievements", [] { return IsTextShown("レベル5になる"); });
    Look("Achievements");
    EXPECT_TRUE(IsTextShown("レベル2になる"));
    EXPECT_FALSE(IsTextShown("●"));
    EXPECT_FALSE(IsTextShown("□"));
}

TEST_F(OtherMenu, PagesOpenInTheFrameAndTheBackButtonBringsTheEntriesBack) {
    Open();
    TapAndRest("help");
    WaitForDialog(MenuDialogId::WebView);
    WaitUntil("the help page", [] { return IsTextShown("サイコロで旅をしよう"); });
    Look("WebViewHelp");
    PressKey(Key::Back);
    WaitForDialog(MenuDialogId::OtherTop);
    Wait(0.7f);

    TapAndRest("documents");
    WaitForDialog(MenuDialogId::OtherEtc);
    // The entries of the page beneath must not take taps while the documents are open.
    EXPECT_FALSE(ReachOf("help").point);
    Look("OtherEtc");
    TapAndRest("privacy");
    WaitForDialog(MenuDialogId::WebView);
    WaitUntil("the privacy page", [] { return IsTextShown("プライバシーポリシー"); });
    PressKey(Key::Back);
    WaitForDialog(MenuDialogId::OtherEtc);
    TapAndRest("クレジット");
    WaitForDialog(MenuDialogId::WebView);
    WaitUntil("the credits", [] { return IsTextShown("開発チーム"); });
    Look("WebViewCredits");
    PressKey(Key::Back);
    WaitForDialog(MenuDialogId::OtherEtc);
    TapAndRest("close");
    WaitForDialog(MenuDialogId::OtherTop);

    TapAndRest("support");
    ASSERT_FALSE(Service<Links>().Opened().empty());
    const std::string& mail = Service<Links>().Opened().back();
    EXPECT_THAT(mail, HasSubstr("mailto:support@purrel.example?subject="));
    // The + 1 steps over the ampersand that introduces the body. Any further one would end the
    // body early, since an ampersand separates the fields of a mailto link.
    EXPECT_THAT(mail.substr(mail.find("&body=") + 1), Not(HasSubstr("&")));
    // The mail program leaves the menu as it was: the next entry opens.
    TapAndRest("option");
    WaitForDialog(MenuDialogId::Option);
}

// A desktop without a mail program: its opener fails, as the program "false" does.
TEST_F(OtherMenu, ASupportMailThatNoProgramOpensIsCopiedAndSaidSo) {
    Service<Links>().SetOpener("false");
    Open();
    TapAndRest("support");
    WaitUntil("the notice", [] { return IsTextShown("メールのアプリをひらけませんでした。"); }, 5);
    Look("SupportMailNotOpened");
    // The copied letter carries the address on its first line, so it can be sent by hand, and the
    // player's ID in its text.
    const std::string letter = Service<Clipboard>().GetText();
    EXPECT_THAT(letter, StartsWith("support@purrel.example\n"));
    EXPECT_THAT(letter, HasSubstr(MyProfile().m_UserDisplayID));
    Tap("OK");
    WaitUntil("the menu again", [] { return !IsTextShown("メールのアプリをひらけませんでした。"); });
    TapAndRest("option");
    WaitForDialog(MenuDialogId::Option);
}

} // namespace
