/*
 * Journeys through the profile window, which the fixture opens before each test. Edits are typed
 * as a player would type them, with real key strokes, and are checked on the device, on the server
 * and, for names, by the calls that were made.
 */
#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/TextField.h"
#include "server/Feature.h"
#include "tests/support/BoardJourney.h"

namespace {

class ProfileJourney : public BoardJourney {
protected:
    void SetUp() override {
        StartTurns();
        Tap("player");
        WaitForDialog(MenuDialogId::Profile);
    }

    void Edit(std::string_view button, const std::string& text) {
        Tap(button);
        Step();
        // Forty strokes are more than the longest text allowed, a message of 36, so the field is
        // empty before the new text is typed.
        for (int stroke = 0; stroke < 40; ++stroke)
            PressKey(Key::Backspace);
        Type(text);
        PressKey(Key::Enter);
    }

    server::Profile Stored() {
        server::Profile stored;
        EditAccount([&](server::Player& player) { stored = player.State<server::Profile>(); });
        return stored;
    }
};

TEST_F(ProfileJourney, ANameLosesItsSpacesAndIsCutToTwelveThroughCheckAndChange) {
    EXPECT_TRUE(IsTextShown(MyProfile().m_UserName + "のプロフィール"));
    // Both the plain space and the wide one go before the cut. Cut first, the twelve characters
    // would include two spaces and leave only ten letters, A to J.
    Edit("rename", "ABC DEF\u3000GHIJKLMNOPQ");
    WaitUntil("the new name", [] { return MyProfile().m_UserName == "ABCDEFGHIJKL"; });
    EXPECT_EQ(CallCount("user/name/check"), 1);
    EXPECT_EQ(CallCount("user/name/change"), 1);
    EXPECT_EQ(Stored().name, "ABCDEFGHIJKL");
    EXPECT_TRUE(IsTextShown("ABCDEFGHIJKLのプロフィール"));
}

TEST_F(ProfileJourney, ATwelveLetterNameFitsItsFieldBesideItsLimit) {
    const std::string name = "あいうえおかきくけこさし";
    Edit("rename", name);
    WaitUntil("the new name", [&] { return MyProfile().m_UserName == name; });
    Tap("とじる");
    WaitForNoDialog();
    // The window is checked for text that overflows its box as it opens.
    Tap("player");
    WaitForDialog(MenuDialogId::Profile);
    Look("ProfileLongName");
    const Rect field = ScreenRect(*FindAll("name").front());
    const Rect limit = ScreenRect(*FindAll("nameLimit").front());
    // The name's right edge has to end before the limit's left edge, so a full name does not run
    // into it.
    EXPECT_LT(field.Max().x, limit.Min().x);
}

TEST_F(ProfileJourney, AMessageIsCutToThirtySixAndAnEmptyNameSendsNothing) {
    const std::string name = MyProfile().m_UserName;
    Edit("rename", "");
    Step(5);
    EXPECT_EQ(CallCount("user/name/check"), 0);
    // The field goes back to the name in use instead of staying empty.
    EXPECT_EQ(FindComponent<TextField>()->GetText(), name);

    const std::string forty(40, 'm');
    Edit("remessage", forty);
    // The size counts bytes, which equals the number of letters here because each "m" takes one.
    WaitUntil("the new message", [] { return MyProfile().m_UserMessage.size() == 36; });
    EXPECT_EQ(Stored().message, std::string(36, 'm'));
}

TEST_F(ProfileJourney, TheHairAndTheFaceAreChangedFromTheirOwnButton) {
    Look("Profile");
    Tap("かみ・かお");
    WaitForDialog(MenuDialogId::AvatarSetting);
    Look("AvatarSettingFromProfile");
}

} // namespace
