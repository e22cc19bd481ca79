/*
 * Shows the wish state of a friend's row and runs the exchange that a tap starts. The state lives
 * in the shared friend record: Setup reads it, LookOf turns it into picture, label and enabled
 * flag, and WishFlow writes back what the call returned. The row's WishAction then tells the
 * window, which updates its counts and marks.
 */
#include "social/friends/FriendWishButton.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "social/FriendAPI.h"
#include "ui/widgets/ImageSelector.h"
#include "ui/widgets/MultiButton.h"

DESCRIBE(FriendWishButton, Component) {
    FIELD(m_Button);
    FIELD(m_ButtonText);
    FIELD(m_ImageSelector);
    HANDLER(OnClickButton);
}

using namespace MasterTextHomeDefine;

namespace {

struct WishLook {
    const char* sprite;
    bool isEnabled;
    int label;
};

// A state that is not listed gets the ended look, which is disabled.
WishLook LookOf(int state) {
    switch (state) {
    case FriendAPI::CanRequest: return {FriendWishButton::IMAGE_ENABLE, true, FRIEND_WISH_NORMAL};
    case FriendAPI::Requested: return {FriendWishButton::IMAGE_SEND, false, FRIEND_WISH_SEND};
    case FriendAPI::DiceArrived: return {FriendWishButton::IMAGE_DICE, true, FRIEND_WISH_DICE};
    case FriendAPI::FriendWishes: return {FriendWishButton::IMAGE_REQUEST, true, FRIEND_WISH_REQUEST};
    default: return {FriendWishButton::IMAGE_END, false, FRIEND_WISH_END};
    }
}

// The default stands for FriendWishes: OnClickButton turns away states whose look is disabled. A
// newly enabled state in LookOf therefore needs its own case here.
RoutineOf<std::optional<FriendAPI::WishChange>> StartWish(const FriendItemData::Info& friendInfo) {
    switch (friendInfo.wish) {
    case FriendAPI::CanRequest: return FriendAPI::CallWishRequest(friendInfo.user_id, friendInfo.user_name);
    case FriendAPI::DiceArrived: return FriendAPI::CallWishDiceGet(friendInfo.user_id);
    default: return FriendAPI::CallWishAccept(friendInfo.user_id, friendInfo.user_name);
    }
}

} // namespace

void FriendWishButton::Setup(const FriendItemData& row) {
    m_ItemData = row;
    SetButtonStatus(row.FriendInfo->wish);
}

void FriendWishButton::SetButtonStatus(int state) {
    const WishLook look = LookOf(state);
    m_ImageSelector->Apply(look.sprite);
    m_Button->interactable = look.isEnabled;
    m_ButtonText->SetText(HomeText(look.label));
}

void FriendWishButton::OnClickButton() {
    // Checks the record again instead of relying on the button's look, which another holder of the
    // record may have outdated.
    if (!m_ItemData || !LookOf(m_ItemData->FriendInfo->wish).isEnabled) return;
    StartRoutine(WishFlow(*m_ItemData));
}

// The cell may show another row by the time the flow ends, so the row's own record takes the new state.
Routine FriendWishButton::WishFlow(FriendItemData row) {
    const std::optional<FriendAPI::WishChange> change = co_await StartWish(*row.FriendInfo);
    // Without a change the record, the look and the window's counts stay as they were.
    if (!change) co_return;
    row.FriendInfo->wish = change->state;
    // Compares the record pointers, so after a refetch a new record of the same friend does not
    // count as the same row.
    if (m_ItemData && m_ItemData->FriendInfo == row.FriendInfo) SetButtonStatus(change->state);
    // Runs even if the cell has moved on, because the window's counts depend on the wish and not
    // on the cell.
    if (row.WishAction) row.WishAction(row, change->restSend);
}
