#include "social/SocialWindows.h"

#include "foundation/NotBuilt.h"
#include "social/presents/PresentBoxFullWindow.h"
#include "ui/screens/Dialogs.h"

Routine ShowFriendWindow() {
    NotBuilt("ShowFriendWindow");
    co_return;
}

Routine ShowPresentBox() {
    const auto answer = co_await Call<NetworkRequestPresentListGet>(0);
    if (!answer) co_return;
    const PresentBoxFullWindow::OpenParameter request{
        .PresentDataList = PresentsOf(answer.PresentList), .NowPageNum = answer.Page, .TotalPageNum = answer.PageAll};
    co_await ShowDialog(MenuDialogId::PresentBoxFull, DialogParameter::With(request), false);
}
