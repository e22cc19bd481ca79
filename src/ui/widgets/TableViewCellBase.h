#pragma once

#include "ui/widgets/UIViewController.h"

/// What a table view knows of its cells, whatever their rows. A cell class names it in its DESCRIBE block.
class TableViewCellBase : public UIViewController {
public:
    static constexpr int NoRow = -1;

    /// The row that it shows. A cell without one is switched off.
    int DataIndex = NoRow;
};
