/*
 * Fills one cell of the friend list from a row and passes its button presses on to the callbacks
 * in that row. UpdateContent leads to Setup, which keeps a copy of the row, dresses the avatar,
 * writes the texts and shows the controls of the row's tab. The button handlers read the kept
 * copy, so a press before the first Setup does nothing, and neither does one whose callback is
 * empty.
 */
#include "social/friends/FriendItem.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "outfits/AvatarCordeSelector.h"
#include "social/friends/FriendWishButton.h"
#include "ui/screens/MenuUtilityObjects.h"

DESCRIBE(FriendItem, TableViewCellBase) {
    FIELD(m_AvatarRoot);
    FIELD(m_NameText);
    FIELD(m_RankText);
    FIELD(m_HappyPointRoot);
    FIELD(m_HappyPointText);
    FIELD(m_LastLoginDateText);
    FIELD(m_IsNewObject);
    FIELD(m_WishButton);
    FIELD(m_ApproveButtonRoot);
    FIELD(m_RequestButtonRoot);
    HANDLER(OnItemButton);
    HANDLER(OnApproveButton);
    HANDLER(OnDenyButton);
    HANDLER(OnCancelButton);
}

void FriendItem::UpdateContent(const FriendItemData& row) {
    Setup(row);
}

void FriendItem::Setup(const FriendItemData& row) {
    m_ItemData = row;
    DressAvatar(row.CordeSet);

    // A row has to come with its FriendInfo, which is read here directly. The kept copy shares
    // that record, but the texts follow a change in it only at the next Setup.
    const FriendItemData::Info& info = *row.FriendInfo;
    m_NameText->SetText(info.user_name);
    m_RankText->SetText(std::to_string(info.user_level));
    m_HappyPointText->SetText(std::to_string(info.happy_point));
    m_LastLoginDateText->SetText(Format(HomeText(MasterTextHomeDefine::FRIEND_LAST_LOGIN_DATE), info.last_login));
    m_IsNewObject->SetActive(info.is_new);

    // The cell can be bound to a row of another tab later, so the controls are switched off as
    // well as on.
    const bool isFriend = row.DisplayType == FriendTabType::Friend;
    m_WishButton->GetObject().SetActive(isFriend);
    if (isFriend) m_WishButton->Setup(row);
    m_LastLoginDateText->GetObject().SetActive(isFriend);
    m_HappyPointRoot->SetActive(isFriend);
    m_ApproveButtonRoot->SetActive(row.DisplayType == FriendTabType::Approve);
    m_RequestButtonRoot->SetActive(row.DisplayType == FriendTabType::Request);
}

// A row without an outfit of its own shows the default avatar.
void FriendItem::DressAvatar(const std::vector<int>& parts) {
    // The avatar object is created once and dressed anew for later rows. If creating it fails, the
    // next binding tries again.
    if (!m_Avatar) {
        const Ref<Object> avatar = MenuUtility::CreateObject(FindTemplate("AvatarBodyFix"), m_AvatarRoot);
        if (!avatar) return;
        m_Avatar = avatar->Get<AvatarCordeSelector>();
    }
    if (parts.empty()) {
        m_Avatar->SetDefault();
    } else {
        AvatarCordeSelector::AvatarCustomParam param;
        // Copies as many ids as the smaller side holds: a longer outfit is cut, and a shorter one
        // leaves the remaining ids at their defaults.
        std::copy_n(parts.begin(), std::min(parts.size(), param.id.size()), param.id.begin());
        m_Avatar->CustomSelector(param);
    }
    MenuUtility::SetLayerChildren(m_Avatar->GetObject(), m_AvatarRoot->Layer());
    MenuUtility::SetAnimPauseChildren(m_Avatar->GetObject(), 0);
}

// An action may bind this cell anew, so it gets a copy of the row.

void FriendItem::OnItemButton() {
    if (!m_ItemData) return;
    const FriendItemData row = *m_ItemData;
    if (row.ClickAction) row.ClickAction(row);
}

void FriendItem::OnApproveButton() {
    if (!m_ItemData) return;
    const FriendItemData row = *m_ItemData;
    if (row.ApproveAction) row.ApproveAction(row, true);
}

void FriendItem::OnDenyButton() {
    if (!m_ItemData) return;
    const FriendItemData row = *m_ItemData;
    // Approving and denying share one callback, and only the bool tells them apart.
    if (row.ApproveAction) row.ApproveAction(row, false);
}

void FriendItem::OnCancelButton() {
    if (!m_ItemData) return;
    const FriendItemData row = *m_ItemData;
    if (row.RequestCancelAction) row.RequestCancelAction(row);
}
