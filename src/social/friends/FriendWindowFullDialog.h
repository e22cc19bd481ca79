#pragma once

#include "engine/ui/graphics/Text.h"
#include "social/friends/FriendItemData.h"
#include "ui/screens/MenuDialogBase.h"

class FriendScroll;
class FriendSearchTabParts;
class FriendTabParts;
class FullDialogHeaderController;
class MenuTab;

/// The friend window: friends, received requests, sent requests and the search, one tab each. Every action runs
/// through FriendAPI, and the list is fetched again after each one that changes it.
class FriendWindowFullDialog : public MenuDialogBase {
public:
    using TabType = FriendTabType;

    struct OpenParameter {
        NWFriendTabListGet::Result ResponseData;
    };

    void Initialize() override;
    void Open(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    void OnAndroidBackButton() override { OnCloseButton(); }
    void SetCustomParam(const DialogValue& arg) override;

    void OnTabButton(int tabId);
    void OnCloseButton();
    void UpdateFriendListData();

private:
    DESCRIBED;

    /// The answer that the window shows, with rows that the cells share.
    struct Model {
        NWFriendTabListGet::Result counts; ///< The counts and outfits, without the rows.
        std::vector<std::shared_ptr<FriendItemData::Info>> friends;
        std::vector<std::shared_ptr<FriendItemData::Info>> requests;
        std::vector<std::shared_ptr<FriendItemData::Info>> sends;
    };

    static Model ModelOf(NWFriendTabListGet::Result answer);
    void SetTabDisplay(TabType type);
    void FriendTabDisplay();
    void ApproveTabDisplay();
    void RequestTabDisplay();
    void SearchTabDisplay();
    void ShowRows(std::vector<FriendItemData> rows, int emptyText);
    void TabBatchDisplay(TabType type);
    void MainBatchUpdate();
    void RefreshMarks();

    void ItemClickAction(const FriendItemData& row);
    void WishAction(const FriendItemData& row, int restSend);
    void FriendApprove(const FriendItemData& row, bool approve);
    void RequestCancel(const FriendItemData& row);
    Routine ShowProfile(std::string userId);
    Routine Approve(std::string userId);
    Routine Deny(std::string userId, std::string userName);
    Routine Withdraw(std::string userId, std::string userName);
    Routine UpdateFriendListDataCoroutine();

    Ref<FullDialogHeaderController> m_FullDialogHeaderController;
    Ref<FriendScroll> m_Scroll;
    Ref<Text> m_NotHaveText;
    Ref<FriendTabParts> m_FriendTabParts;
    Ref<FriendSearchTabParts> m_SearchTabParts;
    std::vector<Ref<MenuTab>> m_TabList;

    Model m_Model;
    bool m_HasModel = false;
    TabType m_ActiveTabType = TabType::Friend;
    bool m_IsOpen = false;
};
