#pragma once

#include "engine/ui/graphics/Text.h"
#include "social/friends/FriendItemData.h"
#include "ui/widgets/UITableViewCell.h"

class AvatarCordeSelector;
class FriendWishButton;

/// The cell of the friend list: the player's avatar, name, rank and happy points, and the buttons of its tab.
class FriendItem : public UITableViewCell<FriendItemData> {
public:
    void UpdateContent(const FriendItemData& row) override;

    void OnItemButton();
    void OnApproveButton();
    void OnDenyButton();
    void OnCancelButton();

private:
    DESCRIBED;

    void Setup(const FriendItemData& row);
    void DressAvatar(const std::vector<int>& parts);

    Ref<Object> m_AvatarRoot;
    Ref<Text> m_NameText;
    Ref<Text> m_RankText;
    Ref<Object> m_HappyPointRoot;
    Ref<Text> m_HappyPointText;
    Ref<Text> m_LastLoginDateText;
    Ref<Object> m_IsNewObject;
    Ref<FriendWishButton> m_WishButton;
    Ref<Object> m_ApproveButtonRoot;
    Ref<Object> m_RequestButtonRoot;
    std::optional<FriendItemData> m_ItemData;
    Ref<AvatarCordeSelector> m_Avatar;
};
