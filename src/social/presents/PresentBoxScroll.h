#pragma once

#include "social/presents/PresentItemData.h"
#include "ui/widgets/UITableViewController.h"

/// The box's list, two presents to a row.
class PresentBoxScroll : public UITableViewController<PresentBoxItemData> {
public:
    virtual void LoadData(const std::vector<PresentItemData>& dataList, const PresentItemData::Action& clickAction);
    /// 1 is the top.
    void SetScrollbarValue(float value);
};

/// The list of the presents just received, one to a row. A present of the same kind and item as one before it is
/// not listed again.
class PresentBoxReceiveScroll : public UITableViewController<PresentItemData> {
public:
    virtual void LoadData(const std::vector<PresentItemData>& dataList);
};
