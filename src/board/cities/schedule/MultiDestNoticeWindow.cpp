/*
 * Fetches today's events, lists them in a dialog and moves the camera to a city the player picks.
 * ShowMultiDestSchedule makes the call and opens the window with the answer; the window loads the
 * rows and gives each one its own OnMoveButton as callback. A tap therefore travels from the cell
 * back to the window, which scrolls the map and closes.
 */
#include "board/cities/schedule/MultiDestNoticeWindow.h"

#include "board/cities/schedule/MultiDestNoticeItem.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/calls/MultiGoalCalls.h"
#include "engine/scene/Describe.h"
#include "ui/hud/FirstInfo.h"
#include "ui/screens/Dialogs.h"
#include "ui/widgets/UITableViewHorizontalController.h"

/// Today's events, one row each, in the order of the schedule.
class MultiDestNoticeItemScroll : public UITableViewHorizontalController<MultiDestNoticeItemData> {
public:
    void LoadData(const std::vector<TodaySchedule>& schedule, const engine::Callback<void(int cityId)>& moveCallback) {
        std::vector<MultiDestNoticeItemData> rows;
        for (const TodaySchedule& event : schedule) {
            rows.push_back({.TodaySchedule = event, .CanPush = true, .MoveButtonCallBack = moveCallback});
        }
        SetRows(std::move(rows));
    }
};

DESCRIBE(MultiDestNoticeItemScroll, TableView) {}

DESCRIBE(MultiDestNoticeWindow, MenuDialogBaseEx) {
    FIELD(m_Scroll);
}

namespace {

constexpr float ScrollSeconds = 0.5f;

} // namespace

void MultiDestNoticeWindow::SetCustomParam(const DialogValue& arg) {
    if (const auto* param = arg.As<OpenParameter>())
        m_Scroll->LoadData(param->TodaySchedule, {this, &MultiDestNoticeWindow::OnMoveButton});
}

void MultiDestNoticeWindow::OnOpenAnimEnd() {
    // The exchange returns the old flag while setting it: the first call sees false and plays the
    // introduction, later ones see true and skip it.
    if (!std::exchange(m_HasOpened, true)) PlayFirstInfo(MenuDefs::FirstInfoType::MultiDest);
}

void MultiDestNoticeWindow::OnMoveButton(int cityId) {
    const auto map = FieldMapController::Instance();
    // Without a map, or without a station for the city, the camera stays where it is and the
    // window still closes.
    if (const GridPanel* station = map ? map->SearchStationGrid(cityId) : nullptr) {
        GameCameraControllerUtil::GotoGrid(station->Cell().x, station->Cell().y, ScrollSeconds);
    }
    CloseSelf();
}

Routine ShowMultiDestSchedule() {
    const auto answer = co_await Call<NetworkRequestMultiGoalTodaySchedule>();
    if (!answer) co_return;
    // The parameter holds its own copy of the schedule for the dialog.
    const MultiDestNoticeWindow::OpenParameter schedule{answer.today_schedule};
    co_await ShowDialog(MenuDialogId::MultiDestNotice, DialogParameter::With(schedule));
}
