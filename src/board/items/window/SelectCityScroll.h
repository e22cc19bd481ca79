#pragma once

#include "board/items/SelectCityData.h"
#include "data/defs/AreaDefs.h"
#include "ui/widgets/UITableViewController.h"

/// The cities of one region, each a button that chooses it as the warp's destination. A city that no warp may lead
/// to is shown, but cannot be chosen.
class SelectCityScroll : public UITableViewController<SelectCityData> {
public:
    /// In the order of the city table.
    void LoadData(AreaDefs::Region region, engine::Callback<void(const SelectCityData&)> callback);
    /// Does nothing: the rows are dropped with the list, and the next LoadData replaces them.
    void ReleaseData() {}
};
