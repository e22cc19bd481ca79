/*
 * Shows rows through a pool of cells that are moved from row to row as the list scrolls.
 * UpdateContents measures all rows into m_RowSpans, sizes the scroll content and redraws the
 * visible cells; scrolling afterwards only fills rows that have come into view. Lengths run from
 * the start of the list along one axis, and only ScrolledLength, ScrollTo and Place turn them into
 * directions on screen. InitializeContents belongs before the first UpdateContents if rows use the
 * template's length, and UpdateContents must follow a change of rows.
 */
#include "ui/widgets/TableView.h"

#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"

DESCRIBE(TableViewCellBase, Component) {}

DESCRIBE(TableView, Component) {
    FIELD(m_CellPrefab);
    FIELD(m_Padding);
    FIELD(m_VisibleRectPadding);
    FIELD(m_Spacing);
    FIELD(m_IsCentered);
}

Ref<ScrollView> TableView::CachedScrollrect() const {
    return GetObject().Get<ScrollView>();
}

void TableView::InitializeContents(float ratio) {
    // A ratio of zero or less counts as 1, since Place divides by it.
    m_AdjustScaleRatio = ratio > 0 ? ratio : 1;
    if (const auto rect = m_CellPrefab->Get<RectTransform>())
        m_DefaultLength = rect->Size()[Axis()] * m_AdjustScaleRatio;
}

void TableView::UpdateContents() {
    // Subscribes on the first update only, so later updates don't add further listeners.
    if (!std::exchange(m_IsListening, true))
        CachedScrollrect()->scrolled.Add(this, [this](Vec2 position) { OnScrollPosChanged(position); });

    UpdateContentSize();
    // The content may have shrunk, so the present position is clamped to its new reach. This needs
    // the new size from the line above.
    ScrollTo(ScrolledLength());
    FillVisibleRectWithCells(Refresh::All);
}

void TableView::ScrollToStart() {
    CachedScrollrect()->ScrollToStart();
    FillVisibleRectWithCells();
}

void TableView::ScrollToRow(int index) {
    if (index < 0 || index >= std::ssize(m_RowSpans)) return;
    CachedScrollrect()->StopMovement();
    // Leaves the start padding visible before the row: with padding 10, rows of 50 and gaps of 4,
    // row 2 starts at 118 and the list scrolls to 108.
    ScrollTo(m_RowSpans[index].start - Along(m_Padding).start);
    FillVisibleRectWithCells();
}

float TableView::TotalContentSize() const {
    // An empty list has no gaps, rather than minus one.
    float total = m_Spacing * std::max(RowCount() - 1, 0);
    for (int index = 0; index < RowCount(); ++index)
        total += RowLength(index);
    return total;
}

TableView::Span TableView::Along(const Margins& margins) const {
    return m_Direction == Direction::Down ? Span{margins.top, margins.bottom} : Span{margins.left, margins.right};
}

float TableView::ViewLength() const {
    return CachedScrollrect()->View().Extent()[Axis()];
}

float TableView::ScrolledLength() const {
    const auto scroll = CachedScrollrect();
    const RectTransform& content = *scroll->content;
    const Vec3& pivot = content.GetObject().LocalPosition();
    // Pivot plus corner gives the content's leading edge, which is compared with that of the view.
    // Scrolling on moves the content up, or to the left in the other direction.
    if (m_Direction == Direction::Down) return pivot.y + content.UpperRight().y - scroll->View().UpperRight().y;
    return scroll->View().LowerLeft().x - (pivot.x + content.LowerLeft().x);
}

void TableView::ScrollTo(float length) {
    RectTransform& content = *CachedScrollrect()->content;
    const float reach = std::max(content.Extent()[Axis()] - ViewLength(), 0.0f);
    // The target becomes a shift from the present place. With content 500, view 200 and 120
    // already scrolled, a length of 400 is clamped to 300 and moves the content by 180.
    const float distance = std::clamp(length, 0.0f, reach) - ScrolledLength();
    content.SetPosition(content.Position() + (m_Direction == Direction::Down ? Vec2(0, distance) : Vec2(-distance, 0)));
}

void TableView::UpdateContentSize() {
    const Span padding = Along(m_Padding);
    const float length = padding.start + TotalContentSize() + padding.end;
    // Rows of 200 in a view of 300 leave a slack of 100: the content fills the view and the first
    // row starts 50 later.
    const float slack = m_IsCentered ? std::max(ViewLength() - length, 0.0f) : 0;
    CachedScrollrect()->content->SetExtent(Axis(), length + slack);

    m_RowSpans.clear();
    float start = padding.start + slack / 2;
    for (int index = 0; index < RowCount(); ++index) {
        // Spans are added in row order, which the binary searches in FillVisibleRectWithCells rely
        // on.
        m_RowSpans.push_back({start, start + RowLength(index)});
        start = m_RowSpans.back().end + m_Spacing;
    }
}

// Rows are shown in whichever direction the list moves, so the direction plays no part.
void TableView::OnScrollPosChanged(Vec2 /*position*/) {
    FillVisibleRectWithCells();
}

void TableView::UpdateVisibleRect() {
    const Span margins = Along(m_VisibleRectPadding);
    m_VisibleRect = {ScrolledLength() - margins.start, ScrolledLength() + ViewLength() + margins.end};
}

void TableView::FillVisibleRectWithCells(Refresh refresh) {
    UpdateVisibleRect();
    // Finds the first row that ends at or after the visible start, then the first that starts
    // beyond its end. With rows of 50 and gaps of 4, a stretch from 100 to 170 gives rows 1 to 3.
    const int first = std::ranges::lower_bound(m_RowSpans, m_VisibleRect.start, {}, &Span::end) - m_RowSpans.begin();
    const int beyond = std::ranges::upper_bound(m_RowSpans, m_VisibleRect.end, {}, &Span::start) - m_RowSpans.begin();
    // The owner may have dropped rows and not yet said so.
    const int end = std::min(beyond, RowCount());

    // Cells are freed before the loop, so that rows coming into view can take them over.
    ReuseCells(first, end);
    for (int index = first; index < end; ++index) {
        const Ref<TableViewCellBase> shown = FindCell(index);
        // While scrolling, a row that already has its cell is left as it is; a full refresh fills
        // it again.
        if (shown && refresh == Refresh::NewRows) continue;
        if (const Ref<TableViewCellBase> cell = shown ? shown : FindCell(TableViewCellBase::NoRow)) {
            UpdateCellForIndex(*cell, index);
        } else {
            CreateCellForIndex(index);
        }
    }
}

void TableView::ReuseCells(int first, int end) {
    for (const auto& cell : m_Cells) {
        if (cell->DataIndex >= first && cell->DataIndex < end) continue;
        cell->DataIndex = TableViewCellBase::NoRow;
        cell->GetObject().SetActive(false);
    }
}

// Asked for NoRow, it returns some spare cell.
Ref<TableViewCellBase> TableView::FindCell(int index) const {
    const auto found = std::ranges::find_if(m_Cells, [index](const auto& cell) { return cell->DataIndex == index; });
    return found == m_Cells.end() ? nullptr : *found;
}

TableViewCellBase& TableView::CreateCellForIndex(int index) {
    const Ref<Object> copy = Instantiate(m_CellPrefab, CachedScrollrect()->content->GetObject());
    // The template must carry a TableViewCellBase, as the result is used unchecked.
    TableViewCellBase& cell = *copy->Get<TableViewCellBase>();
    m_Cells.emplace_back(&cell);
    UpdateCellForIndex(cell, index);
    return cell;
}

void TableView::UpdateCellForIndex(TableViewCellBase& cell, int index) {
    cell.DataIndex = index;
    Place(cell, m_RowSpans.at(index));
    cell.GetObject().SetActive(true);
    // The row is filled in last, when the cell is already placed and switched on.
    ShowRow(cell, index);
}

// Across the list a cell keeps the anchors of its template, so it may be centred or stretched.
void TableView::Place(TableViewCellBase& cell, Span span) const {
    const bool isDown = m_Direction == Direction::Down;
    RectTransform& rect = cell.CachedRectTransform();
    Vec2 anchorMin = rect.AnchorMin();
    Vec2 anchorMax = rect.AnchorMax();
    // Pins the cell to the start edge of the content, the top or the left, from which the spans
    // are measured.
    anchorMin[Axis()] = anchorMax[Axis()] = isDown ? 1 : 0;
    rect.SetAnchors(anchorMin, anchorMax);

    cell.GetObject().SetLocalScale(m_CellPrefab->LocalScale() * Vec3(m_AdjustScaleRatio, m_AdjustScaleRatio, 1));
    // The scale enlarges the cell again, so the ratio is divided out: at ratio 2, a span of 100
    // needs an extent of 50.
    rect.SetExtent(Axis(), (span.end - span.start) / m_AdjustScaleRatio);

    Vec2 position = rect.Position();
    const float pivot = rect.Pivot()[Axis()];
    // The position is that of the pivot. For a span from 100 to 150 going down, a pivot of 1 gives
    // -100 and one of 0.5 gives -125.
    position[Axis()] = isDown ? -Lerp(span.end, span.start, pivot) : Lerp(span.start, span.end, pivot);
    rect.SetPosition(position);
}
