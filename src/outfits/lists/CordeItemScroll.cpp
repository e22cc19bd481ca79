/*
 * Hands rows to the two outfit lists after giving each row the window's selection and wearing
 * tests. The horizontal list sorts first.
 */
#include "outfits/lists/CordeItemScroll.h"

#include "engine/scene/Describe.h"

DESCRIBE(CordeItemScroll, TableView) {}
DESCRIBE(CordeItemScrollVertical, TableView) {}

namespace {

using Test = CordeItemData::Test;

std::vector<CordeItemData> WithTests(std::vector<CordeItemData> rows, const Test& isSelect, const Test& isWearing) {
    for (CordeItemData& row : rows) {
        row.IsSelectCorde = isSelect;
        row.IsWearingCorde = isWearing;
    }
    return rows;
}

} // namespace

void CordeItemScroll::LoadData(std::vector<CordeItemData> rows, Test isSelect, Test isWearing) {
    // Pairs compare by State and then by negated Id: (State 1, Id 5), (1, 9) and (2, 12) come out
    // as Ids 9, 5, 12.
    std::ranges::sort(rows, {}, [](const CordeItemData& row) { return std::pair(row.State, -row.Id); });
    SetRows(WithTests(std::move(rows), isSelect, isWearing));
}

void CordeItemScrollVertical::LoadData(std::vector<CordeItemData> rows, Test isSelect, Test isWearing) {
    SetRows(WithTests(std::move(rows), isSelect, isWearing));
}
