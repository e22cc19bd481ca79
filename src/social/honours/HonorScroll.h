#pragma once

#include "social/honours/HonorItem.h"
#include "ui/widgets/UITableViewCell.h"
#include "ui/widgets/UITableViewController.h"

/// A row of the honours list: three places, of which the last row may leave some empty.
struct HonorScrollItemData {
    static constexpr size_t Places = 3;

    std::array<std::optional<HonorItemData>, Places> ItemDataList;
    HonorItem::ClickAction ClickAction;
};

/// The list of honours, three to a row.
class HonorScroll : public UITableViewController<HonorScrollItemData> {
public:
    void LoadData(const std::vector<HonorItemData>& honours, HonorItem::ClickAction click);
};

/// The cell of the honours list, whose three places come with its template.
class HonorScrollItem : public UITableViewCell<HonorScrollItemData> {
public:
    void UpdateContent(const HonorScrollItemData& row) override;

private:
    DESCRIBED;

    std::vector<Ref<HonorItem>> m_ItemList;
};
