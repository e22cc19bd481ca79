#pragma once

#include "data/wire/TodaySchedule.h"
#include "ui/widgets/UITableViewCell.h"

namespace engine {
class Text;
} // namespace engine

/// One event of the schedule: when it runs, how far it has come, and its cities.
class MultiDestNoticeItem : public UITableViewCell<TodaySchedule> {
public:
    void UpdateContent(const TodaySchedule& data) override;

    // A slot is the place of a city in the cell, from the top.
    void OnMoveButton(int slot);
    void OnRewardButton(int slot);

private:
    DESCRIBED;

    /// 0 for an empty slot, or an id that cannot be read.
    int CityIdAt(size_t slot) const;

    Ref<Text> m_StatusText;
    Ref<Text> m_PeriodText;
    Ref<Object> m_OpenObject;
    Ref<Object> m_LockObject;
    std::vector<Ref<Object>> m_CityRows;
    std::vector<Ref<Text>> m_CityNames;
    std::vector<GoalCity> m_DestCity;
};
