#pragma once

#include "shops/BoardShopItemData.h"
#include "ui/widgets/UITableViewHorizontalController.h"

/// The shelf of an item shop, in the order that the server gave.
class BoardShopScroll : public UITableViewHorizontalController<BoardShopItemData> {
public:
    void LoadData(bool canBuy, const std::vector<NWShopLineup::LineupInfo>& lineup);
    /// Draws the cells again, after a purchase has changed what the player holds.
    void UpdateItems() { UpdateContents(); }
};
