#include "board/chance/slot/InfiniteScroll.h"

#include "board/chance/slot/RouletteItemDisplay.h"
#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(InfiniteScroll, Component) {
    FIELD(m_ItemBase);
    FIELD(m_instantateItemCount);
}

void InfiniteScroll::LoadData(const MasterData::MasterRouletteData& data, int hit) {
    m_ReelDataList = data.ReelElemList;
    m_TargetId = hit;
    if (m_ReelDataList.empty()) return;

    const int cellsBelowOrigin = m_instantateItemCount / 2;
    m_currentItemNo = -cellsBelowOrigin - 1;
    for (int made = 0; made < m_instantateItemCount; ++made) {
        PutAtHead(Instantiate(m_ItemBase, GetObject())->Get<RouletteItemDisplay>());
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

void InfiniteScroll::PutAtHead(const Ref<RouletteItemDisplay>& cell) {
    ++m_currentItemNo;
    cell->Setup(m_ReelDataList[(m_currentItemNo % ReelLength() + ReelLength()) % ReelLength()]);
    m_itemList.push_front(cell);
}

void InfiniteScroll::UpdateItems() {
    const float size = ItemSize();
    const float lowestHead = (m_instantateItemCount / 2.0f - 1) * size;
    while (m_currentItemNo * size - m_Rolled < lowestHead) {
        const Ref<RouletteItemDisplay> last = m_itemList.back();
        m_itemList.pop_back();
        PutAtHead(last);
    }

    int place = m_currentItemNo;
    for (const auto& cell : m_itemList) {
        RectTransform::Of(cell->GetObject()).SetPosition({0, place * size - m_Rolled});
        --place;
    }
}
