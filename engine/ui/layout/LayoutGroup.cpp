/*
 * Places the children of an object in a row, a column or a grid. For one axis at a time, a group
 * lists its Items, works out their lengths and offsets, and hands each child to Put.
 * PreferredLength reports the size that the same rules need, so that an outer layout can ask for
 * it. LinearLayout shares out spare room along its main axis and aligns or stretches across it,
 * while GridLayout gives each child the same cell.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(engine::LayoutGroup, engine::Component) {
    FIELD(padding);
    FIELD(align);
}

DESCRIBE(engine::LinearLayout, engine::LayoutGroup) {
    FIELD(spacing);
    FIELD(controlWidth);
    FIELD(controlHeight);
    FIELD(expandWidth);
    FIELD(expandHeight);
}

DESCRIBE(engine::HorizontalLayout, engine::LinearLayout) {}

DESCRIBE(engine::VerticalLayout, engine::LinearLayout) {}

DESCRIBE(engine::GridLayout, engine::LayoutGroup) {
    FIELD(cell);
    FIELD(spacing);
    FIELD(columns);
    FIELD(rows);
}

namespace engine {

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const auto& child : GetObject().ChildList()) {
        if (!child->IsActiveSelf() || child->IsBeingDestroyed()) continue;
        const auto rect = child->Get<RectTransform>();
        const auto item = child->Get<LayoutItem>();
        if (rect && !(item && item->ignore)) items.push_back(rect.Get());
    }
    return items;
}

float LayoutGroup::Room(int axis) const {
    return RectTransform::Of(GetObject()).Extent()[axis] - PaddingAcross(axis);
}

float LayoutGroup::AlignedOffset(int axis, float length) const {
    // With room for 300, a length of 100 and half of the spare room before it, the offset is the
    // padding plus 100.
    return padding[axis] + (Room(axis) - length) * SpareRoomBefore(align)[axis];
}

void LayoutGroup::Put(RectTransform& item, int axis, float offset, float length) {
    constexpr Vec2 UpperLeft(0, 1);
    if (item.AnchorMin() != UpperLeft || item.AnchorMax() != UpperLeft) {
        // Read before the anchors change and put back after, as the lines below set one axis and
        // the other has to keep its length.
        const Vec2 extent = item.Extent();
        item.SetAnchors(UpperLeft, UpperLeft);
        item.SetSize(extent);
    }
    item.SetExtent(axis, length);
    Vec2 position = item.Position();
    // Offsets count down from the top while y points up, hence the minus: offset 10, length 40 and
    // a pivot of 0.5 give x = 30 or y = -30.
    position[axis] = axis == 0 ? offset + length * item.Pivot().x : -offset - length * (1 - item.Pivot().y);
    if (position != item.Position()) item.SetPosition(position);
}

float LinearLayout::PreferredLength(int axis) {
    const auto items = Items();
    float length = 0;
    for (const RectTransform* item : items) {
        length = axis == m_MainAxis ? length + LengthOf(*item, axis) : std::max(length, LengthOf(*item, axis));
    }
    // Three items of 50 with a spacing of 10 need 170.
    if (axis == m_MainAxis && !items.empty()) length += spacing * static_cast<float>(items.size() - 1);
    return length + PaddingAcross(axis);
}

void LinearLayout::Arrange(int axis) {
    if (axis == m_MainAxis) {
        ArrangeAlong(axis);
    } else {
        ArrangeAcross(axis);
    }
}

float LinearLayout::LengthOf(const RectTransform& item, int axis) const {
    return Controls(axis) ? PreferredLengthOf(item.GetObject(), axis) : item.Extent()[axis];
}

float LinearLayout::ShareOf(const RectTransform& item, int axis) const {
    const auto settings = item.GetObject().Get<LayoutItem>();
    const bool expands = axis == 0 ? expandWidth : expandHeight;
    return std::max(settings ? settings->flexible[axis] : 0.0f, expands ? 1.0f : 0.0f);
}

void LinearLayout::ArrangeAlong(int axis) {
    const auto items = Items();
    const float needed = PreferredLength(axis) - PaddingAcross(axis);
    float shares = 0;
    for (const RectTransform* item : items) {
        shares += ShareOf(*item, axis);
    }
    // When the items need more than there is, they keep their lengths and run over.
    const float spare = shares > 0 ? std::max(Room(axis) - needed, 0.0f) : 0;

    float offset = AlignedOffset(axis, needed + spare);
    for (RectTransform* item : items) {
        const float own = LengthOf(*item, axis);
        // With 100 to spare and shares of 1 and 3, two items of 100 get slots of 125 and 175. An
        // item whose length isn't controlled stays at 100 and is aligned within its slot.
        const float slot = own + (spare > 0 ? spare * ShareOf(*item, axis) / shares : 0);
        const float length = Controls(axis) ? slot : own;
        Put(*item, axis, offset + (slot - length) * SpareRoomBefore(align)[axis], length);
        offset += slot + spacing;
    }
}

void LinearLayout::ArrangeAcross(int axis) {
    for (RectTransform* item : Items()) {
        float length = LengthOf(*item, axis);
        if (Controls(axis)) length = ShareOf(*item, axis) > 0 ? Room(axis) : std::min(length, Room(axis));
        Put(*item, axis, AlignedOffset(axis, length), length);
    }
}

float GridLayout::PreferredLength(int axis) {
    return BlockLength(axis, static_cast<int>(Items().size())) + PaddingAcross(axis);
}

void GridLayout::Arrange(int axis) {
    const auto items = Items();
    const int count = static_cast<int>(items.size());
    const int perRow = ColumnCount(count);
    const float start = AlignedOffset(axis, BlockLength(axis, count));
    for (int index = 0; index < count; ++index) {
        const int place = axis == 0 ? index % perRow : index / perRow;
        Put(*items[index], axis, start + static_cast<float>(place) * (cell[axis] + spacing[axis]), cell[axis]);
    }
}

int GridLayout::ColumnCount(int itemCount) const {
    if (columns > 0) return columns;
    // Rounds up: 7 items in 3 rows take 3 columns.
    if (rows > 0) return std::max((itemCount + rows - 1) / rows, 1);
    // The last cell needs no gap, so one spacing is added: a room of 320 holds three cells of 100
    // with gaps of 10, as 330 / 110 = 3.
    return std::max(static_cast<int>((Room(0) + spacing.x) / std::max(cell.x + spacing.x, 1.0f)), 1);
}

float GridLayout::BlockLength(int axis, int itemCount) const {
    const int perRow = ColumnCount(itemCount);
    const int cells = axis == 0 ? perRow : (itemCount + perRow - 1) / perRow;
    // Takes off the gap after the last cell; the bound keeps a grid without rows at 0 instead of
    // minus one spacing.
    return std::max(static_cast<float>(cells) * (cell[axis] + spacing[axis]) - spacing[axis], 0.0f);
}

} // namespace engine
