/*
 * Builds list rows for the friend window, one public maker for each kind of tab that lists
 * players. All three go through Create, which sets the tab type, the outfit and the tap action,
 * and then add the one callback that belongs to their tab. A row holds a shared pointer to the
 * player's record, not a copy of it, so a change made through a row is seen by the window's model
 * too.
 */
#include "social/friends/FriendUtility.h"

FriendItemData FriendUtility::CreateFriendData(const Info& friendInfo, const std::vector<CordeInfo>& cordes,
                                               ClickAction clickAction,
                                               Callback<void(const FriendItemData&, int restSend)> wishAction) {
    FriendItemData row = Create(FriendTabType::Friend, friendInfo, cordes, std::move(clickAction));
    row.WishAction = std::move(wishAction);
    return row;
}

FriendItemData FriendUtility::CreateRequestData(const Info& request, const std::vector<CordeInfo>& cordes,
                                                ClickAction clickAction, ClickAction cancelAction) {
    FriendItemData row = Create(FriendTabType::Request, request, cordes, std::move(clickAction));
    row.RequestCancelAction = std::move(cancelAction);
    return row;
}

FriendItemData FriendUtility::CreateApproveData(const Info& request, const std::vector<CordeInfo>& cordes,
                                                ClickAction clickAction,
                                                Callback<void(const FriendItemData&, bool approve)> approveAction) {
    FriendItemData row = Create(FriendTabType::Approve, request, cordes, std::move(clickAction));
    row.ApproveAction = std::move(approveAction);
    return row;
}

FriendItemData FriendUtility::Create(FriendTabType type, const Info& info, const std::vector<CordeInfo>& cordes,
                                     ClickAction clickAction) {
    // Info is dereferenced here for the user id, so it must not be null.
    FriendItemData row{.DisplayType = type, .CordeSet = CordeSetOf(info->user_id, cordes), .FriendInfo = info};
    row.ClickAction = std::move(clickAction);
    return row;
}

std::vector<int> FriendUtility::CordeSetOf(const std::string& userId, const std::vector<CordeInfo>& cordes) {
    // A linear search by user id, where the first match wins. A player without an entry, or with
    // an empty list, gets an empty set instead of an error.
    const auto entry = std::ranges::find(cordes, userId, &CordeInfo::UserId);
    if (entry == cordes.end() || entry->CordeList.empty()) return {};
    return entry->CordeList.front().CordeSet;
}
