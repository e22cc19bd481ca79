#pragma once

#include "ui/widgets/TableViewCellBase.h"

/// The root of a cell's template. One cell shows many rows in turn, so UpdateContent sets all that differs among them.
template <class T>
class UITableViewCell : public TableViewCellBase {
public:
    virtual void UpdateContent(const T& /*data*/) {}
};
