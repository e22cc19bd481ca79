#pragma once

#include "events/limited/LimitedEventCalls.h"
#include "foundation/Engine.h"

namespace engine {
class Text;
} // namespace engine

class MultiImageSelector;

/// One item of a band of the ranking rewards.
struct LimitedEventRankingRewardData {
    int Category = 0;
    int Count = 0;
    int Item_id = 0;
};

/// What a tap on a reward opens: the detail of an outfit or of a decoration.
class LimitedEventRewardItemBase : public Component {
public:
    void OnClickItem();
    int ItemId() const { return m_ItemID; }

protected:
    void ShowIcon(int category, int itemId, int count);

    Ref<MultiImageSelector> m_ItemIconSelector;
    Ref<Text> m_ItemCountText;
    int m_ItemID = 0;

private:
    DESCRIBED;
};

/// A reward at a number of event points, marked once the player has that many.
class LimitedEventPointRewardItem : public LimitedEventRewardItemBase {
public:
    struct CompleteDisplayObjects {
        Ref<Object> m_CompleteMark;
        Ref<Object> m_CompleteMask;
        FIELDS(m_CompleteMark, m_CompleteMask)
    };

    /// Without data the item hides.
    void Setup(const LimitedEventPointRewardData* data);
    bool IsComplete() const;

private:
    DESCRIBED;

    Ref<Text> m_EventPointText;
    CompleteDisplayObjects m_CompleteDisplay;
};

/// An item of a ranking band.
class LimitedEventRankingRewardItem : public LimitedEventRewardItemBase {
public:
    void Setup(const LimitedEventRankingRewardData* data);

private:
    DESCRIBED;
};
