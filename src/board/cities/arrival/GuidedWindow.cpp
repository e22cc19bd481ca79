/*
 * Ties a window's life to the guide's message: Open starts Flow, which waits for the message and
 * then closes the window.
 */
#include "board/cities/arrival/GuidedWindow.h"

#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "ui/hud/TalkCharacterManager.h"

void GuidedWindow::Open(const DialogValue& arg) {
    MenuDialogBaseEx::Open(arg);
    StartRoutine(Flow());
}

DialogValue GuidedWindow::Close() {
    // Credit first, so that the HUD refresh that follows can pick up the new amounts.
    PayOff();
    if (const auto hud = GameMenuController::Instance()) hud->UpdateDataDisplay();
    return MenuDialogBaseEx::Close();
}

Routine GuidedWindow::Flow() {
    co_await TalkCharacterManager::Instance()->ChangeMessage(Master().GetMasterCharacterMessageData(m_Message), true,
                                                             {});
    CloseSelf();
}
