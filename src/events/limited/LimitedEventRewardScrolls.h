#pragma once

#include "events/limited/LimitedEventCalls.h"
#include "ui/widgets/UITableViewCell.h"
#include "ui/widgets/UITableViewHorizontalController.h"

namespace engine {
class Text;
} // namespace engine

class LimitedEventPointRewardItem;
class LimitedEventRankingRewardItem;

/// A column of the point rewards: two of them, one above the other.
struct LimitedEventPointRewardScrollData {
    std::vector<LimitedEventPointRewardData> ItemDataList;
};

/// The point rewards, cut into columns of two in their order.
class LimitedEventPointRewardScroll : public UITableViewHorizontalController<LimitedEventPointRewardScrollData> {
public:
    static constexpr int ColumnSize = 2;

    void LoadData(const std::vector<LimitedEventPointRewardData>& rewards);
    void SetItemsActive(bool isActive) { GetObject().SetActive(isActive); }
};

class LimitedEventPointRewardScrollItem : public UITableViewCell<LimitedEventPointRewardScrollData> {
public:
    void UpdateContent(const LimitedEventPointRewardScrollData& column) override;
    /// Makes the column's slots anew. The template carries them, so no flow of the game calls it.
    void Create();

    const std::vector<Ref<LimitedEventPointRewardItem>>& Slots() const { return m_PointRewardList; }

private:
    DESCRIBED;

    int m_CreateDataMax = LimitedEventPointRewardScroll::ColumnSize;
    Ref<Object> m_ItemTemplate;
    std::vector<Ref<LimitedEventPointRewardItem>> m_PointRewardList;
};

/// The ranking bands, one to a column.
class LimitedEventRankingRewardScroll : public UITableViewHorizontalController<LimitedEventRankingRewardScrollData> {
public:
    void LoadData(std::vector<LimitedEventRankingRewardScrollData> bands) { SetRows(std::move(bands)); }
};

class LimitedEventRankingRewardScrollItem : public UITableViewCell<LimitedEventRankingRewardScrollData> {
public:
    void UpdateContent(const LimitedEventRankingRewardScrollData& band) override;

private:
    DESCRIBED;

    std::vector<Ref<LimitedEventRankingRewardItem>> m_RankingRewardList;
    Ref<Text> m_RankText;
};
