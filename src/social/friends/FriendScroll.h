#pragma once

#include "social/friends/FriendItemData.h"
#include "ui/widgets/UITableViewHorizontalController.h"

/// The row of friend cells, from left to right in the order of the answer.
class FriendScroll : public UITableViewHorizontalController<FriendItemData> {
public:
    void LoadData(std::vector<FriendItemData> rows);
    void SetItemsActive(bool isActive);
};
