#pragma once

#include "shops/gacha/list/GachaItemData.h"
#include "ui/widgets/UITableViewHorizontalController.h"

/// The gachas side by side. Its template centres a lineup that is shorter than the view.
class GachaItemScroll : public UITableViewHorizontalController<GachaItemData> {
public:
    void LoadData(std::vector<GachaItemData> items, const GachaItemData::BuyCallback& buyAction);

private:
    DESCRIBED;
};
