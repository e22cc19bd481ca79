#pragma once

#include "engine/text/Alignment.h"
#include "engine/ui/layout/LayoutDriver.h"
#include "engine/ui/layout/LayoutSize.h"

namespace engine {

class RectTransform;

/// Places the children of its object that are switched on. Offsets run from the upper left corner.
class LayoutGroup : public LayoutDriver, public ILayoutElement {
public:
    /// Left, top, right, bottom.
    Vec4 padding{0};
    Alignment align = Alignment::UpperLeft;

protected:
    std::vector<RectTransform*> Items() const;
    float PaddingAcross(int axis) const { return padding[axis] + padding[axis + 2]; }
    float Room(int axis) const;
    /// Where something of this length begins when it is aligned in the room.
    float AlignedOffset(int axis, float length) const;
    static void Put(RectTransform& item, int axis, float offset, float length);
};

/// A row or a column.
class LinearLayout : public LayoutGroup {
public:
    float PreferredLength(int axis) override;
    void Arrange(int axis) override;

    float spacing = 0;
    /// Gives the children the size that they ask for, in place of the one that they have.
    bool controlWidth = false;
    bool controlHeight = false;
    /// Shares the spare room out among the children.
    bool expandWidth = false;
    bool expandHeight = false;

protected:
    explicit LinearLayout(int mainAxis) : m_MainAxis(mainAxis) {}

private:
    bool Controls(int axis) const { return axis == 0 ? controlWidth : controlHeight; }
    float LengthOf(const RectTransform& item, int axis) const;
    float ShareOf(const RectTransform& item, int axis) const;
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);

    int m_MainAxis;
};

struct HorizontalLayout : LinearLayout {
    HorizontalLayout() : LinearLayout(0) {}
};

struct VerticalLayout : LinearLayout {
    VerticalLayout() : LinearLayout(1) {}
};

/// Equal cells, row by row. With neither `columns` nor `rows` a row holds as many as fit.
class GridLayout : public LayoutGroup {
public:
    float PreferredLength(int axis) override;
    void Arrange(int axis) override;

    Vec2 cell{100};
    Vec2 spacing{0};
    int columns = 0;
    int rows = 0;

private:
    int ColumnCount(int itemCount) const;
    float BlockLength(int axis, int itemCount) const;
};

} // namespace engine
