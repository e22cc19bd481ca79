#pragma once

#include "board/items/window/SelectItemData.h"
#include "ui/widgets/UITableViewController.h"

/// The choices of a ticket: the board items that an exchange ticket can become, or the regions that the removal
/// ticket can clear.
class SelectExchangeItemScroll : public UITableViewController<SelectItemRow> {
public:
    /// A ticket without choices leaves the list as it was.
    void LoadData(int ticket, SelectItemData::ClickCallback callback);

    /// In list order; empty for a ticket without choices.
    static std::vector<SelectItemRow> CreateItemData(int ticket, const SelectItemData::ClickCallback& callback);
};
