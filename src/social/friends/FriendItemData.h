#pragma once

#include "foundation/Engine.h"
#include "social/FriendCalls.h"

/// The tabs of the friend window, in their order.
enum class FriendTabType { Friend = 0, Approve = 1, Request = 2, Search = 3 };

/// One row of the friend window: a friend, a received request or a sent one.
struct FriendItemData {
    using Info = NWFriendTabListGet::FriendInfo;

    FriendTabType DisplayType = FriendTabType::Friend;
    std::vector<int> CordeSet; ///< The worn outfit; empty for the default avatar.
    /// The row of the list answer, which the window's model shares.
    std::shared_ptr<Info> FriendInfo;
    Callback<void(const FriendItemData&)> ClickAction;
    Callback<void(const FriendItemData&, int restSend)> WishAction;
    Callback<void(const FriendItemData&, bool approve)> ApproveAction;
    Callback<void(const FriendItemData&)> RequestCancelAction;
};
