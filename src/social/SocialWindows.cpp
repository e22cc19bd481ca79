/*
 * Holds two routines of one shape: each awaits a list call, leaves if the answer tests false, and
 * otherwise hands the data to ShowDialog as the window's open parameter.
 */
#include "social/SocialWindows.h"

#include "social/FriendCalls.h"
#include "social/friends/FriendWindowFullDialog.h"
#include "social/presents/PresentBoxFullWindow.h"
#include "ui/screens/Dialogs.h"

Routine ShowFriendWindow() {
    const auto answer = co_await Call<NetworkRequestFriendTabListGet>(0);
    if (!answer) co_return;
    const FriendWindowFullDialog::OpenParameter open{answer};
    co_await ShowDialog(MenuDialogId::FriendListFull, DialogParameter::With(open), false);
}

Routine ShowPresentBox() {
    const auto answer = co_await Call<NetworkRequestPresentListGet>(0);
    if (!answer) co_return;
    // PresentsOf converts the rows, while the page number and the page count go over as answered.
    const PresentBoxFullWindow::OpenParameter request{.PresentDataList = PresentsOf(answer.present_list),
                                                      .NowPageNum = answer.nowPageNum,
                                                      .TotalPageNum = answer.totalPageNum};
    co_await ShowDialog(MenuDialogId::PresentBoxFull, DialogParameter::With(request), false);
}
