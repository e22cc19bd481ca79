/*
 * Turns reward lists into table rows and fills the cells that show them. Point rewards are cut
 * into columns of ColumnSize, while each ranking band is a column of its own with its ranks as a
 * heading. Cells have a fixed set of slots: data goes in by index, and slots left over are hidden.
 */
#include "events/limited/LimitedEventRewardScrolls.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "events/limited/LimitedEventRewardItems.h"

DESCRIBE(LimitedEventPointRewardScroll, TableView) {}

DESCRIBE(LimitedEventPointRewardScrollItem, TableViewCellBase) {
    FIELD(m_PointRewardList);
    OPTIONAL_FIELD(m_CreateDataMax);
    OPTIONAL_FIELD(m_ItemTemplate);
}

DESCRIBE(LimitedEventRankingRewardScroll, TableView) {}

DESCRIBE(LimitedEventRankingRewardScrollItem, TableViewCellBase) {
    FIELD(m_RankingRewardList);
    FIELD(m_RankText);
}

using namespace MasterTextHomeDefine;

void LimitedEventPointRewardScroll::LoadData(const std::vector<LimitedEventPointRewardData>& rewards) {
    std::vector<LimitedEventPointRewardScrollData> columns;
    for (size_t first = 0; first < rewards.size(); first += ColumnSize) {
        // The last column may be short: five rewards give the index ranges 0-1, 2-3 and 4 alone.
        const size_t end = std::min(first + ColumnSize, rewards.size());
        columns.push_back({{rewards.begin() + first, rewards.begin() + end}});
    }
    SetRows(std::move(columns));
}

void LimitedEventPointRewardScrollItem::UpdateContent(const LimitedEventPointRewardScrollData& column) {
    for (size_t slot = 0; slot < m_PointRewardList.size(); ++slot) {
        // A null pointer makes the slot hide itself, as in the lower half of a short column.
        m_PointRewardList[slot]->Setup(slot < column.ItemDataList.size() ? &column.ItemDataList[slot] : nullptr);
    }
}

void LimitedEventPointRewardScrollItem::Create() {
    // The old slots are destroyed before the list is cleared, as the list is what leads to them.
    // Without a template the column then stays empty.
    for (const auto& slot : m_PointRewardList) {
        if (slot) slot->GetObject().DestroyNow();
    }
    m_PointRewardList.clear();
    if (!m_ItemTemplate) return;
    for (int slot = 0; slot < m_CreateDataMax; ++slot) {
        const Ref<Object> copy = Instantiate(m_ItemTemplate, Ref<Object>(&GetObject()));
        // Gives the copy the template's own local scale, whatever scale it has after being placed
        // under this cell.
        copy->SetLocalScale(m_ItemTemplate->LocalScale());
        if (const auto item = copy->Get<LimitedEventPointRewardItem>()) m_PointRewardList.push_back(item);
    }
}

void LimitedEventRankingRewardScrollItem::UpdateContent(const LimitedEventRankingRewardScrollData& band) {
    if (!band.ItemInfo) return;
    const auto& info = *band.ItemInfo;
    if (info.start_rank == info.end_rank) {
        m_RankText->SetText(Format(HomeText(LIMITED_EVENT_REWARD_RANKING_SINGLE), info.start_rank));
    } else if (std::to_string(info.end_rank) == HomeText(LIMITED_EVENT_REWARD_RANKING_TERMINATION_NUM)) {
        m_RankText->SetText(Format(HomeText(LIMITED_EVENT_REWARD_RANKING_TERMINATION), info.start_rank));
    } else {
        m_RankText->SetText(Format(HomeText(LIMITED_EVENT_REWARD_RANKING_MULTIPLE), info.start_rank, info.end_rank));
    }
    // Hides all slots first, because the loop below reaches just as many as there are items, and a
    // refilled cell would go on showing the rest of its former band.
    for (const auto& slot : m_RankingRewardList)
        slot->GetObject().SetActive(false);
    // A band without an item list counts as one with an empty list.
    const auto items = info.Items.value_or(std::vector<std::optional<NWEventRankingRewardListGet::RewardData>>());
    for (size_t index = 0; index < items.size() && index < m_RankingRewardList.size(); ++index) {
        const auto& item = items[index];
        const LimitedEventRankingRewardData reward =
            item ? LimitedEventRankingRewardData{item->category, item->count, item->item_id}
                 : LimitedEventRankingRewardData();
        // A missing entry hides its own slot and the later items keep their places.
        m_RankingRewardList[index]->Setup(item ? &reward : nullptr);
    }
}
