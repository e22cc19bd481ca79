/*
 * Cuts a flat list of honours into rows of three and fills the cells from them. Empty places
 * travel as empty optionals, which HonorItem::Setup hides.
 */
#include "social/honours/HonorScroll.h"

#include "engine/scene/Describe.h"

DESCRIBE(HonorScroll, TableView) {}

DESCRIBE(HonorScrollItem, TableViewCellBase) {
    FIELD(m_ItemList);
}

void HonorScroll::LoadData(const std::vector<HonorItemData>& honours, HonorItem::ClickAction click) {
    std::vector<HonorScrollItemData> rows;
    for (size_t index = 0; index < honours.size(); ++index) {
        // Index 0 opens the first row, so rows.back() is valid below. Seven honours give three
        // rows, the last holding one.
        if (index % HonorScrollItemData::Places == 0) rows.push_back({.ClickAction = click});
        rows.back().ItemDataList[index % HonorScrollItemData::Places] = honours[index];
    }
    SetRows(std::move(rows));
}

void HonorScrollItem::UpdateContent(const HonorScrollItemData& row) {
    for (size_t place = 0; place < m_ItemList.size(); ++place) {
        // Guards against a template with more places than a row holds; the surplus places are
        // hidden.
        const bool isHeld = place < row.ItemDataList.size();
        m_ItemList[place]->Setup(isHeld ? row.ItemDataList[place] : std::nullopt, row.ClickAction);
    }
}
