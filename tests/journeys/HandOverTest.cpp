/*
 * Moves an account from one device to another through the game's own dialogs, in two runs of the
 * game against one test server. The first run obtains a serial for its account, and the second,
 * started under another device id, types that serial in with the account's display id. There a
 * wrong code is refused, the right code is entered but abandoned at the check, and a last attempt
 * is confirmed. The display id and the serial pass between the runs as local variables of the
 * test.
 */
#include "data/user/UserProfileData.h"
#include "engine/io/SettingsStore.h"
#include "server/Feature.h"
#include "tests/support/BoardJourney.h"

namespace {

/// The device to which the account moves. It has an account of its own, which it leaves behind.
constexpr auto SecondDevice = "00000000-0000-4000-8000-000000000002";

class HandOver : public BoardJourney {
protected:
    // Starts from the board with the menu closed and returns once TransportTop is open, so either
    // device can use it.
    void OpenHandOver() {
        Tap("openMenu");
        Wait(0.7f);
        Tap("others");
        WaitForDialog(MenuDialogId::OtherTop);
        Wait(0.7f);
        Tap("transport");
        WaitForDialog(MenuDialogId::TransportTop);
    }

    /// Ends this run of the game, and starts it on the second device, as a prepared player.
    void MoveToSecondDevice() {
        Server().EditAccount(SecondDevice, [](server::Player& player) {
            server::Profile& profile = player.State<server::Profile>();
            profile.name = "しずく";
            profile.isTutorialFinished = true;
        });
        Launch();
        // The id is set after the launch but before the board is entered, and the name checked
        // below shows that the second account was loaded.
        Service<SettingsStore>().SetString("uiid", SecondDevice);
        EnterBoard();
        ASSERT_EQ(MyProfile().m_UserName, "しずく");
    }

    void TypeInto(std::string_view field, const std::string& text) {
        Tap(field);
        Type(text);
        PressKey(Key::Enter);
    }
};

TEST_F(HandOver, TheCodeOfOneDeviceTakesItsAccountToAnother) {
    StartTurns([](server::Player& player) {
        player.State<server::Profile>().name = "たびねこ";
        player.State<server::Profile>().level = 7;
    });
    // Read before the move, because MyProfile() describes the second account afterwards.
    const std::string displayId = MyProfile().m_UserDisplayID;
    OpenHandOver();
    Look("TransportTop");
    Tap("output");
    WaitForDialog(MenuDialogId::TransportOutputCheck);
    Look("TransportOutputCheck");
    Tap("yes");
    WaitForDialog(MenuDialogId::TransportOutputResult);
    EXPECT_TRUE(IsTextShown(displayId));
    const std::string code = Server().Requests("device/change/create/serial").back().answer;
    // The searched text is 10 characters long, so in {"Serial":"ABCDEFGHIJKL"} it is found at 1
    // and the 12 characters of the serial are taken from 11.
    const std::string serial = code.substr(code.find("\"Serial\":\"") + 10, 12);
    EXPECT_TRUE(IsTextShown(serial));
    Look("TransportOutputResult");
    Tap("ok");

    MoveToSecondDevice();
    OpenHandOver();
    Tap("input");
    WaitForDialog(MenuDialogId::TransportInput);
    TypeInto("displayId/field", displayId);
    TypeInto("code/field", "WRONGCODE123");
    Look("TransportInput");
    Tap("decide");
    WaitUntil("the refusal", [this] { return CallCount("device/change/confirmation") == 1; });
    Wait(1);
    // The refusal may leave a message to dismiss, or TransportTop may be ready already, where
    // there is no message to tap away.
    if (ReadyDialog() != MenuDialogId::TransportTop) Tap("OK");
    WaitForDialog(MenuDialogId::TransportTop);

    Tap("input");
    WaitForDialog(MenuDialogId::TransportInput);
    TypeInto("displayId/field", displayId);
    TypeInto("code/field", serial);
    Tap("decide");
    WaitForDialog(MenuDialogId::TransportInputCheck);
    EXPECT_TRUE(IsTextShown("たびねこ（レベル7）"));
    Look("TransportInputCheck");
    // Leaving at the check must not move the account, so no input call may have been sent by then.
    PressKey(Key::Back);
    WaitForDialog(MenuDialogId::TransportTop);
    EXPECT_EQ(CallCount("device/change/input/serial"), 0);

    Tap("input");
    WaitForDialog(MenuDialogId::TransportInput);
    TypeInto("displayId/field", displayId);
    TypeInto("code/field", serial);
    Tap("decide");
    WaitForDialog(MenuDialogId::TransportInputCheck);
    Tap("yes");
    WaitForDialog(MenuDialogId::TransportInputResult);
    EXPECT_EQ(MyProfile().m_UserDisplayID, displayId);
    Look("TransportInputResult");
    Tap("title");
    EnterBoard();
    EXPECT_EQ(MyProfile().m_UserName, "たびねこ");
    EXPECT_EQ(MyProfile().m_UserLevel, 7);
}

} // namespace
