#pragma once

#include "data/wire/TodaySchedule.h"
#include "ui/screens/MenuDialogBaseEx.h"

class MultiDestNoticeItemScroll;

/// Today's multi-destination events, each with its time and its cities.
class MultiDestNoticeWindow : public MenuDialogBaseEx {
public:
    struct OpenParameter {
        std::vector<::TodaySchedule> TodaySchedule;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    /// Closes, and brings the city into view.
    void OnMoveButton(int cityId);

private:
    DESCRIBED;

    Ref<MultiDestNoticeItemScroll> m_Scroll;
    bool m_HasOpened = false;
};

/// Fetches the schedule and shows it until the window closes. After a failed call nothing opens.
Routine ShowMultiDestSchedule();
