#pragma once

#include "deco/menus/DecoPartsItemData.h"
#include "ui/widgets/UITableViewHorizontalController.h"

/// The row of decoration cells. In storage mode it groups copies by decoration and level, on the land by decoration
/// alone, and each cell stands for the newest copy of its group.
class DecoPartsScroll : public UITableViewHorizontalController<DecoPartsItemData> {
public:
    /// One group while the rows are built.
    struct EntryItemData {
        int Id = 0;
        int Level = 0;
        int UniqueId = 0;
    };

    /// The cells keep the place of each group's first member in `dataList`.
    void LoadData(const DecopartsList& dataList, DecoPartsItemData callbacks, bool isHavingData);
    /// Binds the cells that are shown to their rows again.
    void UpdateScrollItems();
    /// Leaves an empty row.
    void Initialize();
    void ScrollToStartOfRow() { ScrollToStart(); }

private:
    DESCRIBED;

    static std::vector<EntryItemData> Group(const DecopartsList& dataList, bool isHavingData);
};
