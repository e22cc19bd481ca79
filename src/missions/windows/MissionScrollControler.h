#pragma once

#include "missions/windows/MissionScrollItemData.h"
#include "ui/widgets/UITableViewHorizontalController.h"

/// The row of mission cards.
class MissionScrollControler : public UITableViewHorizontalController<MissionScrollItemData> {
public:
    /// Sorting puts the cleared missions first, and then the important ones.
    void LoadData(std::vector<MissionScrollItemData> dataList, bool useSort);
};
