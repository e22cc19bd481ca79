/*
 * Gives the horizontal table controller names for its use in the currency shop: loading and
 * clearing both replace the rows through SetRows, while UpdateItems passes no new rows.
 */
#pragma once

#include "shops/money/GameMoneyShopItemData.h"
#include "ui/widgets/UITableViewHorizontalController.h"

/// The row of currency shop cells.
class GameMoneyShopScroll : public UITableViewHorizontalController<GameMoneyShopItemData> {
public:
    void LoadData(std::vector<GameMoneyShopItemData> rows) { SetRows(std::move(rows)); }
    void Initialize() { SetRows({}); }
    void UpdateItems() { UpdateContents(); }
};
