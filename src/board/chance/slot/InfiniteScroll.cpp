/*
 * Rolls a fixed set of cells as an endless strip. LoadData makes and binds them once. After each
 * roll UpdateItems takes cells from the bottom, binds them to the next places at the top, and lays
 * all of them out again from the head place and the distance rolled.
 */
#include "board/chance/slot/InfiniteScroll.h"

#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(InfiniteScroll, Component) {
    FIELD(m_ItemBase);
    FIELD(m_instantateItemCount);
}

// The set-up components bind the first cells themselves, and follow every later binding through onUpdateItem.
void InfiniteScroll::LoadData(const MasterData::MasterRouletteData& data, int hit) {
    m_ReelDataList = data.ReelElemList;
    m_TargetId = hit;
    if (m_ReelDataList.empty()) return;

    const std::vector<Ref<IInfiniteScrollSetup>> setups = GetObject().GetAll<IInfiniteScrollSetup>();
    const int cellsBelowOrigin = m_instantateItemCount / 2;
    // One below the lowest place, since the loop counts up before it binds: with 5 cells it starts
    // at -3 and makes places -2 to 2.
    m_currentItemNo = -cellsBelowOrigin - 1;
    for (int made = 0; made < m_instantateItemCount; ++made) {
        const Ref<Object> cell = Instantiate(m_ItemBase, GetObject());
        ++m_currentItemNo;
        m_itemList.push_front(cell);
        for (const auto& setup : setups) {
            setup->OnUpdateItem(ElementAt(m_currentItemNo), cell);
        }
    }
    for (const auto& setup : setups) {
        setup->OnPostSetupItems();
    }
    UpdateItems();
}

float InfiniteScroll::ItemSize() const {
    return m_ItemBase->Get<RectTransform>()->Height();
}

void InfiniteScroll::RollBy(float distance) {
    m_Rolled += distance;
    UpdateItems();
}

Ref<Object> InfiniteScroll::CellAt(int place) const {
    const int index = m_currentItemNo - place;
    return index >= 0 && index < static_cast<int>(m_itemList.size()) ? m_itemList[index] : Ref<Object>();
}

const MasterData::MasterRouletteData::ReelElemData& InfiniteScroll::ElementAt(int place) const {
    // A negative place has a negative remainder, so the length is added: of 8 elements, place -1
    // shows number 7.
    return m_ReelDataList[(place % ReelLength() + ReelLength()) % ReelLength()];
}

void InfiniteScroll::PutAtHead(const Ref<Object>& cell) {
    ++m_currentItemNo;
    m_itemList.push_front(cell);
    onUpdateItem(ElementAt(m_currentItemNo), cell);
}

void InfiniteScroll::UpdateItems() {
    const float size = ItemSize();
    // With 5 cells the head stays at least 1.5 cells above the origin: once the strip has rolled
    // past half a cell, head 2 gives way to 3. A long frame may wrap several cells.
    const float lowestHead = (m_instantateItemCount / 2.0f - 1) * size;
    while (m_currentItemNo * size - m_Rolled < lowestHead) {
        const Ref<Object> last = m_itemList.back();
        m_itemList.pop_back();
        PutAtHead(last);
    }

    int place = m_currentItemNo;
    for (const auto& cell : m_itemList) {
        RectTransform::Of(*cell).SetPosition({0, place * size - m_Rolled});
        --place;
    }
}
