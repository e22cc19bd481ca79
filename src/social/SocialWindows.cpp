#include "social/SocialWindows.h"

#include "foundation/NotBuilt.h"

Routine ShowFriendWindow() {
    NotBuilt("ShowFriendWindow");
    co_return;
}

Routine ShowPresentBox() {
    NotBuilt("ShowPresentBox");
    co_return;
}
