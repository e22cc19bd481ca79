/*
 * Checks the typed id before it is searched: an empty id or the player's own only brings a notice.
 * Otherwise the search is awaited, and its success runs the callback given to Setup.
 */
#include "social/friends/FriendSearchTabParts.h"

#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/TextField.h"
#include "social/FriendAPI.h"
#include "social/FriendInstantDialog.h"

DESCRIBE(FriendSearchTabParts, Component) {
    FIELD(m_UserIdText);
    HANDLER(OnSendButton);
}

void FriendSearchTabParts::Setup(Callback<void()> onSearched) {
    m_SuccessCallback = std::move(onSearched);
    m_IsPlaying = false;
}

void FriendSearchTabParts::OnSendButton() {
    if (m_IsPlaying) return;
    StartRoutine(Search(m_UserIdText->GetText()));
}

// The id is sent as it was typed: the server decides what it matches.
Routine FriendSearchTabParts::Search(std::string displayId) {
    // Held until the routine ends on whichever branch, so OnSendButton ignores further presses
    // while a search is running.
    const Guard searching = Hold(m_IsPlaying);
    if (displayId.empty()) {
        co_await FriendInstantDialog::OpenNoneInputID();
    } else if (displayId == MyProfile().m_UserDisplayID) {
        FriendInstantDialog::OpenMyIDNotice();
    } else if (co_await FriendAPI::CallFriendSearch(displayId) && m_SuccessCallback) {
        m_SuccessCallback();
    }
}
