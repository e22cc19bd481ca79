/*
 * Sorts the prizes of a gacha, packs them in pairs into columns and draws each column through a
 * cell with its own item places. Every prize carries the click action from LoadData, and a tap
 * calls it with that prize.
 */
#include "shops/gacha/detail/GachaDetailScroll.h"

#include "engine/scene/Describe.h"
#include "shops/gacha/result/GachaItemDataDisplay.h"

DESCRIBE(GachaDetailScroll, TableView) {}

DESCRIBE(GachaDetailItem, Component) {
    FIELD(m_DataDisplay);
    HANDLER(OnClickButton);
}

DESCRIBE(GachaDetailScrollItem, TableViewCellBase) {
    FIELD(m_ItemList);
}

void GachaDetailScroll::LoadData(const std::vector<int>& ids, const GachaDetailItemData::Action& clickAction) {
    std::vector<GachaDetailItemData> prizes;
    for (const int id : ids) {
        prizes.emplace_back(id, clickAction);
    }
    SetRows(Columns(std::move(prizes)));
}

std::vector<GachaDetailScrollItemData> GachaDetailScroll::Columns(std::vector<GachaDetailItemData> prizes) {
    std::ranges::sort(prizes, [](const GachaDetailItemData& left, const GachaDetailItemData& right) {
        // Ids 20, 10 and 11 with the rarities 5, 3 and 5 come out as 11, 20, 10.
        return left.Rarity != right.Rarity ? left.Rarity > right.Rarity : left.Id < right.Id;
    });
    std::vector<GachaDetailScrollItemData> columns;
    for (size_t index = 0; index < prizes.size(); index += 2) {
        GachaDetailScrollItemData& column = columns.emplace_back();
        column.ItemDataList[0] = prizes[index];
        // With five prizes the third column gets only its first place; the second stays empty.
        if (index + 1 < prizes.size()) column.ItemDataList[1] = prizes[index + 1];
    }
    return columns;
}

void GachaDetailItem::Setup(const GachaDetailItemData& item) {
    m_ItemData = item;
    m_DataDisplay->Setup(item.Id, false);
}

void GachaDetailItem::OnClickButton() {
    // A tap before the first Setup does nothing, as there is no prize yet.
    if (m_ItemData) m_ItemData->ClickAction(*m_ItemData);
}

void GachaDetailScrollItem::UpdateContent(const GachaDetailScrollItemData& column) {
    for (size_t place = 0; place < m_ItemList.size(); ++place) {
        // A place is hidden when the column has no prize for it, or when the cell has more places
        // than a column holds.
        const bool isShown = place < column.ItemDataList.size() && column.ItemDataList[place];
        // Set both ways, so a place hidden for one column shows again when the cell is given a
        // full one.
        m_ItemList[place]->GetObject().SetActive(isShown);
        if (isShown) m_ItemList[place]->Setup(*column.ItemDataList[place]);
    }
}
