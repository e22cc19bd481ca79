#pragma once

#include "data/wire/TodaySchedule.h"
#include "ui/screens/MenuDialogBaseEx.h"

class MultiDestNoticeDetailItemScroll;

/// What one city of the schedule pays, by order of arrival.
class MultiDestNoticeDetailWindow : public MenuDialogBaseEx {
public:
    struct OpenParameter {
        std::vector<::BonusList> BonusList;
        int CityId = 0;
    };

    void SetCustomParam(const DialogValue& arg) override;

private:
    DESCRIBED;

    Ref<MultiDestNoticeDetailItemScroll> m_Scroll;
    Ref<Text> m_TitleNameText;
};
