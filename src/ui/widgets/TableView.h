#pragma once

#include "ui/widgets/TableViewCellBase.h"

namespace engine {
class ScrollView;
} // namespace engine

/// Shows a long list in the scroll view of its own object with only as many cells as cover the visible part. This is
/// the half that knows nothing of the rows' type: a list derives from UITableViewController, and names this class in
/// its DESCRIBE block.
class TableView : public UIViewController {
public:
    enum class Direction { Down, Right };

    struct Margins {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
        FIELDS(left, top, right, bottom)
    };

    Ref<ScrollView> CachedScrollrect() const;

    /// Takes the rows' size from the cell template, which is shown at `ratio` times its own size.
    void InitializeContents(float ratio = 1);
    /// Shows the rows as they are now. The scroll position stays, as far as the list still reaches.
    void UpdateContents();
    void ScrollToStart();
    /// Brings a row to the start of the view, or as near as the list allows.
    void ScrollToRow(int index);
    /// The length of the rows and the gaps between them.
    float TotalContentSize() const;

protected:
    explicit TableView(Direction direction) : m_Direction(direction) {}

    virtual int RowCount() const = 0;
    virtual float RowLength(int index) const = 0;
    virtual void ShowRow(TableViewCellBase& cell, int index) = 0;
    float DefaultLength() const { return m_DefaultLength; }

    Ref<Object> m_CellPrefab;
    /// Before the first row and after the last.
    Margins m_Padding;
    /// How far beyond the view the cells are kept ready.
    Margins m_VisibleRectPadding;
    float m_Spacing = 4;
    /// Whether a list that is shorter than its view stands in the middle.
    bool m_IsCentered = false;
    /// In no order, and with the spare ones. It never shrinks.
    std::vector<Ref<TableViewCellBase>> m_Cells;

private:
    DESCRIBED;

    enum class Refresh { NewRows, All };

    /// A stretch of the list, measured from its start.
    struct Span {
        float start = 0;
        float end = 0;
    };

    int Axis() const { return m_Direction == Direction::Down ? 1 : 0; }
    Span Along(const Margins& margins) const;
    float ViewLength() const;
    float ScrolledLength() const;
    void ScrollTo(float length);

    void UpdateContentSize();
    void OnScrollPosChanged(Vec2 position);
    /// The stretch of the list for which cells are kept ready.
    void UpdateVisibleRect();
    void FillVisibleRectWithCells(Refresh refresh = Refresh::NewRows);
    /// Frees the cells of the rows outside [first, end) for other rows.
    void ReuseCells(int first, int end);
    Ref<TableViewCellBase> FindCell(int index) const;
    TableViewCellBase& CreateCellForIndex(int index);
    void UpdateCellForIndex(TableViewCellBase& cell, int index);
    void Place(TableViewCellBase& cell, Span span) const;

    Direction m_Direction;
    float m_DefaultLength = 5;
    float m_AdjustScaleRatio = 1;
    bool m_IsListening = false;
    /// Where each row lies, as of the last UpdateContents.
    std::vector<Span> m_RowSpans;
    Span m_VisibleRect;
};
