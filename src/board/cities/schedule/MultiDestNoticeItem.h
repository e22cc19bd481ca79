#pragma once

#include "data/wire/TodaySchedule.h"
#include "ui/widgets/UITableViewCell.h"

class MultiDestNoticeItemInfo;

/// One row of the schedule: an event of the day, and what a tap on one of its cities' move buttons does.
struct MultiDestNoticeItemData {
    ::TodaySchedule TodaySchedule;
    bool CanPush = true; ///< Every event of the day may be chosen; the cell does not ask.
    engine::Callback<void(int cityId)> MoveButtonCallBack;
};

/// One event of the schedule: when it runs, how far it has come, and its cities.
class MultiDestNoticeItem : public UITableViewCell<MultiDestNoticeItemData> {
public:
    void UpdateContent(const MultiDestNoticeItemData& data) override;

    // A slot is the place of a city in the cell, from the top.
    void OnMoveButton(int slot);
    void OnRewardButton(int slot);

private:
    DESCRIBED;

    /// 0 for an empty slot, or an id that cannot be read.
    int CityIdAt(size_t slot) const;

    Ref<MultiDestNoticeItemInfo> m_ItemInfoDisplay;
    Ref<Object> m_LockObject;
    std::vector<GoalCity> m_DestCity;
    engine::Callback<void(int cityId)> m_MoveButtonCallback;
};
