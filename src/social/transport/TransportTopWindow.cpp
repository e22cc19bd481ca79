/*
 * Runs the two hand-over flows as routines that wait in turn for windows and server calls. Issuing
 * asks first, requests a code and shows it; taking over reads the typed id and code, has the
 * server look up the account, asks the player, then sends the final call. Any refusal or failed
 * call ends the flow at that step. Both share m_IsPlaying, so one cannot start while the other
 * runs.
 */
#include "social/transport/TransportTopWindow.h"

#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "social/transport/HandOverCalls.h"
#include "social/transport/TransportWindows.h"
#include "ui/screens/Dialogs.h"

DESCRIBE(TransportTopWindow, MenuDialogBase) {
    HANDLER(OnOutputButton);
    HANDLER(OnInputButton);
}

using DialogParameter::With;

void TransportTopWindow::OnOutputButton() {
    if (!m_IsPlaying) StartRoutine(OutputFlow());
}

void TransportTopWindow::OnInputButton() {
    if (!m_IsPlaying) StartRoutine(InputFlow());
}

Routine TransportTopWindow::OutputFlow() {
    // The guard lives in the routine's frame, so the flag is released at whichever co_return ends
    // the flow.
    const Guard playing = Hold(m_IsPlaying);
    if (!(co_await ShowDialog(MenuDialogId::TransportOutputCheck)).IsYes()) co_return;
    if (!UserDataManager::isExist()) co_return;
    const auto answer = co_await Call<NetworkRequestHandOverCodeCreate>(MyProfile().m_UserDisplayID);
    if (!answer) co_return;
    co_await NextFrame();
    if (answer.Serial.empty()) co_return;
    co_await ShowDialog(MenuDialogId::TransportOutputResult,
                        With(TransportOutputResultWindow::OpenParameter{answer.Serial}));
}

Routine TransportTopWindow::InputFlow() {
    const Guard playing = Hold(m_IsPlaying);
    const DialogValue typed = co_await ShowDialog(MenuDialogId::TransportInput);
    const auto* input = typed.As<TransportInputWindow::CloseParameter>();
    if (!input || !typed.IsYes()) co_return;
    co_await ConfirmFlow(input->SerialCode, input->UserId);
}

// The strings are taken by value so that the routine owns them across its waits.
Routine TransportTopWindow::ConfirmFlow(std::string serialCode, std::string displayId) {
    const auto account = co_await Call<NetworkRequestHandOverCodeCheck>(serialCode, displayId);
    if (!account) co_return;
    const std::string name = account.User_info ? account.User_info->user_name : "";
    const int level = account.User_info ? account.User_info->user_level : 0;
    co_await NextFrame();
    // A missing account arrives here as an empty name and level 0 and stops; a named account at
    // level 1 goes on.
    if (name.empty() || level < 1) co_return;

    const TransportInputCheckWindow::OpenParameter question{serialCode, displayId, name, level};
    const DialogValue agreed = co_await ShowDialog(MenuDialogId::TransportInputCheck, With(question));
    if (!agreed.IsYes()) co_return;
    if (!co_await Call<NetworkRequestHandOverCodeInput>(serialCode, displayId)) co_return;
    // The local id changes only after the server has accepted the move, and is saved before the
    // result window waits for the player.
    MyProfile().m_UserDisplayID = displayId;
    MyData().SaveData();
    co_await ShowDialog(MenuDialogId::TransportInputResult);
}
