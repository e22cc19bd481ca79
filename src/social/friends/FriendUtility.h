#pragma once

#include "social/friends/FriendItemData.h"

/// Makes the rows of the friend window's tabs from the rows of the list answer, each with the worn outfit of its
/// player and the actions of its tab.
class FriendUtility {
public:
    using Info = std::shared_ptr<FriendItemData::Info>;
    using ClickAction = Callback<void(const FriendItemData&)>;

    static FriendItemData CreateFriendData(const Info& friendInfo, const std::vector<CordeInfo>& cordes,
                                           ClickAction clickAction,
                                           Callback<void(const FriendItemData&, int restSend)> wishAction);
    static FriendItemData CreateRequestData(const Info& request, const std::vector<CordeInfo>& cordes,
                                            ClickAction clickAction, ClickAction cancelAction);
    static FriendItemData CreateApproveData(const Info& request, const std::vector<CordeInfo>& cordes,
                                            ClickAction clickAction,
                                            Callback<void(const FriendItemData&, bool approve)> approveAction);

private:
    static FriendItemData Create(FriendTabType type, const Info& info, const std::vector<CordeInfo>& cordes,
                                 ClickAction clickAction);
    /// The first set of the player's entry, or nothing.
    static std::vector<int> CordeSetOf(const std::string& userId, const std::vector<CordeInfo>& cordes);
};
