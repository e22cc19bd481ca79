#pragma once

#include "ui/widgets/TableView.h"
#include "ui/widgets/UITableViewCell.h"

/// A table view over rows of the type `T`.
template <class T>
class TableViewOf : public TableView {
public:
    const std::vector<T>& TableData() const { return m_TableData; }

    /// Replaces the rows and shows them.
    void SetRows(std::vector<T> rows) {
        m_TableData = std::move(rows);
        InitializeContents();
        UpdateContents();
    }

    /// The cells that show a row now.
    template <class Cell = UITableViewCell<T>>
    std::vector<Ref<Cell>> ShownCells() const {
        std::vector<Ref<Cell>> shown;
        for (const auto& cell : m_Cells) {
            if (cell->DataIndex != TableViewCellBase::NoRow) shown.push_back(cell.template As<Cell>());
        }
        return shown;
    }

protected:
    using TableView::TableView;

    std::vector<T> m_TableData;

private:
    int RowCount() const final { return static_cast<int>(m_TableData.size()); }

    void ShowRow(TableViewCellBase& cell, int index) final {
        dynamic_cast<UITableViewCell<T>&>(cell).UpdateContent(m_TableData.at(index));
    }
};

/// A list that runs from top to bottom, for a template that uses kit/table_view:
///
///     class PresentCell : public UITableViewCell<Present> { void UpdateContent(const Present&) override; };
///     class PresentList : public UITableViewController<Present> {};
///     DESCRIBE(PresentCell, TableViewCellBase) { FIELD(m_Name); }
///     DESCRIBE(PresentList, TableView) {}
///
///     list->SetRows(presents);
template <class T>
class UITableViewController : public TableViewOf<T> {
public:
    UITableViewController() : TableViewOf<T>(TableView::Direction::Down) {}

    virtual float CellHeightAtIndex(int /*index*/) const { return this->DefaultLength(); }

private:
    float RowLength(int index) const final { return CellHeightAtIndex(index); }
};
