#pragma once

#include "ui/hud/ItemData.h"
#include "ui/widgets/UITableViewHorizontalController.h"

/// One column of the item grid, from the top down.
struct UseItemTableGridView {
    std::vector<ItemData> ItemDataList;
};

/// The item window's grid, which fills column by column.
class UseItemScroll : public UITableViewHorizontalController<UseItemTableGridView> {
public:
    void LoadData(MenuDefs::ItemTabType tab, Callback<void(const ItemData&)> onTap,
                  Callback<bool(const ItemData&)> isSelect);
};
