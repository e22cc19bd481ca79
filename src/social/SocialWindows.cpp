#include "social/SocialWindows.h"

#include "foundation/NotBuilt.h"
#include "social/FriendCalls.h"
#include "social/friends/FriendWindowFullDialog.h"
#include "ui/screens/Dialogs.h"

Routine ShowFriendWindow() {
    const auto answer = co_await Call<NetworkRequestFriendTabListGet>(0);
    if (!answer) co_return;
    const FriendWindowFullDialog::OpenParameter open{answer};
    co_await ShowDialog(MenuDialogId::FriendListFull, DialogParameter::With(open), false);
}

Routine ShowPresentBox() {
    NotBuilt("ShowPresentBox");
    co_return;
}
