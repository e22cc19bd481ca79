/*
 * Shows how another player is related to the user and runs the server call that fits the relation.
 * Setup keeps the shared profile and the window's action; a tap starts ButtonClickAction, which
 * chooses its call by FriendStatus. Only when the call succeeds is the new status written to the
 * profile, the display set up again and the window's action run, in that order.
 */
#include "social/profile/ProfileStatusDisplay.h"

#include "engine/scene/Describe.h"
#include "social/FriendAPI.h"
#include "social/FriendInstantDialog.h"
#include "ui/widgets/ImageSelector.h"
#include "ui/widgets/MultiButton.h"

DESCRIBE(ProfileStatusDisplay, Component) {
    FIELD(m_IconSelector);
    FIELD(m_Button);
    FIELD(m_ButtonText);
    HANDLER(OnClickButton);
}

using FriendAPI::UserStatus;

void ProfileStatusDisplay::Setup(bool isMyData, std::shared_ptr<PlayerProfile> userData,
                                 Callback<void()> statusChangeAction) {
    m_UserData = std::move(userData);
    m_StatusChangeAction = std::move(statusChangeAction);
    const bool isShown = m_UserData && !isMyData;
    GetObject().SetActive(isShown);
    // Also covers a missing profile, which the lines below would dereference.
    if (!isShown) return;
    const bool isFriend = UserStatus(m_UserData->FriendStatus) == UserStatus::Frined;
    m_IconSelector->Apply(isFriend ? FriendIconName : NonFriendIconName);
    SetDisplayText();
}

// A pending request of the player's can only be waited for.
void ProfileStatusDisplay::SetDisplayText() {
    bool reacts = true;
    switch (UserStatus(m_UserData->FriendStatus)) {
    case UserStatus::NonFrined: m_ButtonText->SetText("フレンド申請"); break;
    case UserStatus::Frined: m_ButtonText->SetText("フレンド解除"); break;
    case UserStatus::Approve: m_ButtonText->SetText("フレンド承認"); break;
    case UserStatus::Request:
        m_ButtonText->SetText("フレンド申請中");
        reacts = false;
        break;
    default: m_ButtonText->SetText(""); break;
    }
    // Written on each call, so a button switched off by a pending request reacts again once the
    // relation is another one.
    m_Button->interactable = reacts;
}

void ProfileStatusDisplay::OnClickButton() {
    if (!m_IsPlaying && m_UserData) StartRoutine(ButtonClickAction());
}

Routine ProfileStatusDisplay::ButtonClickAction() {
    // Held across the server call and the closing frame, so that OnClickButton drops further taps
    // until the routine ends.
    const Guard playing = Hold(m_IsPlaying);
    const std::string userId = m_UserData->user_info.user_id;
    // Stays empty when the call fails, the removal is declined or the status has no action; the
    // profile and the display are then left alone.
    std::optional<UserStatus> changed;
    switch (UserStatus(m_UserData->FriendStatus)) {
    case UserStatus::Approve:
        if (co_await FriendAPI::CallFriendRequestAccept(userId)) changed = UserStatus::Frined;
        break;
    case UserStatus::Frined:
        if (co_await RemovalFlow(userId)) changed = UserStatus::NonFrined;
        break;
    case UserStatus::NonFrined:
        if (co_await FriendAPI::CallFriendRequest(userId)) changed = UserStatus::Request;
        break;
    default: break;
    }
    if (changed) {
        m_UserData->FriendStatus = static_cast<int>(*changed);
        // Setup takes its arguments by value, so it moves copies back into the members they came
        // from. After a request, for example, the button now shows the pending text and no longer
        // reacts.
        Setup(false, m_UserData, m_StatusChangeAction);
        if (m_StatusChangeAction) m_StatusChangeAction();
    }
    co_await NextFrame();
}

RoutineOf<bool> ProfileStatusDisplay::RemovalFlow(std::string userId) {
    // Declining makes no server call and gives the caller the same answer as a failed removal.
    if (!co_await FriendInstantDialog::OpenRemovalCheck()) co_return false;
    co_return co_await FriendAPI::CallFriendRemoval(userId);
}
