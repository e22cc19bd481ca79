/*
 * Replaces the rows and scrolls back to the start, so a new list shows its first cells.
 */
#include "social/friends/FriendScroll.h"

#include "engine/scene/Describe.h"

DESCRIBE(FriendScroll, TableView) {}

void FriendScroll::LoadData(std::vector<FriendItemData> rows) {
    SetRows(std::move(rows));
    ScrollToStart();
}

void FriendScroll::SetItemsActive(bool isActive) {
    GetObject().SetActive(isActive);
}
