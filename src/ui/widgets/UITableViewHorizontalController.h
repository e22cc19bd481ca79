#pragma once

#include "ui/widgets/UITableViewController.h"

/// A list that runs from left to right, for a template that uses kit/horizontal_table_view.
template <class T>
class UITableViewHorizontalController : public TableViewOf<T> {
public:
    UITableViewHorizontalController() : TableViewOf<T>(TableView::Direction::Right) {}

    virtual float CellWidthAtIndex(int /*index*/) const { return this->DefaultLength(); }

private:
    float RowLength(int index) const final { return CellWidthAtIndex(index); }
};
