#pragma once

#include "data/wire/TodaySchedule.h"
#include "foundation/Engine.h"

namespace engine {
class LayoutItem;
class RectTransform;
class Text;
} // namespace engine
class MultiImageSelector;

/// One reward of a band: its icon and how many.
class MultiDestNoticeDetailItemElem : public Component {
public:
    /// Nothing, or a reward without an item, hides the element.
    void Show(const BonusList::Reward* reward);

private:
    DESCRIBED;

    Ref<MultiImageSelector> ItemIcon;
    Ref<RectTransform> IconRect;
    Ref<LayoutItem> ElemLayout;
    Ref<Text> RewardNumText;
};

/// What one band of arrival ranks pays at a city of the schedule.
class MultiDestNoticeDetailItemInfo : public Component {
public:
    void Setup(const BonusList& band);

private:
    DESCRIBED;

    Ref<Text> m_RankText;
    std::vector<Ref<MultiDestNoticeDetailItemElem>> m_ElemInfoList;
};
