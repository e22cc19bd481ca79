#pragma once

#include "outfits/lists/CordeItemData.h"
#include "ui/widgets/UITableViewController.h"
#include "ui/widgets/UITableViewHorizontalController.h"

/// A row of outfit cells: those with badges first, and then the newest.
class CordeItemScroll : public UITableViewHorizontalController<CordeItemData> {
public:
    void LoadData(std::vector<CordeItemData> rows, CordeItemData::Test isSelect, CordeItemData::Test isWearing);
    void UpdateItems() { UpdateContents(); }
};

/// A column of outfit cells in the order given.
class CordeItemScrollVertical : public UITableViewController<CordeItemData> {
public:
    void LoadData(std::vector<CordeItemData> rows, CordeItemData::Test isSelect, CordeItemData::Test isWearing);
    void UpdateItems() { UpdateContents(); }
};
