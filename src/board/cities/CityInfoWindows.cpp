/*
 * Opens the windows that tell about a target city. The single-city one first asks the server for
 * the goal arrival, while the multi-city one relies on the record already held in the player's
 * board data; both then go through ShowCityWindow.
 */
#include "board/cities/CityInfoWindows.h"

#include "board/cities/TargetCityInfoWindow.h"
#include "board/cities/TargetMultiCityInfoWindow.h"
#include "data/master/MasterDataManager.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "ui/screens/Dialogs.h"

Routine ShowCityWindow(MenuDialogId id, DialogValue customParameter) {
    co_await ShowDialog(id, DialogParameter::With(customParameter), false);
}

Routine OpenTargetCityInfoWindow(int cityId, WithoutAnswer fallback) {
    const auto answer = co_await Call<NetworkRequestGoalArrival>(cityId, NetworkRequestGoalArrival::State::Reading);
    // Without an answer the caller's choice decides: nothing opens, or the window opens with the
    // master data alone.
    if (!answer && fallback == WithoutAnswer::ShowNothing) co_return;

    TargetCityInfoWindow::OpenParameter city{Master().GetMasterCityData(cityId)};
    if (answer) city.GoalArrivalData = answer;
    co_await ShowCityWindow(MenuDialogId::CityTargetInfo, city);
}

Routine OpenTargetMultiCityInfoWindow(int cityId) {
    const UserMultiDistinationData* record = MyBoard().GetMultiDistinationCityData(cityId);
    // A city without a record, or whose record has no bonus, opens no window.
    if (!record || record->Bonus.empty()) co_return;
    const TargetMultiCityInfoWindow::OpenParameter city{Master().GetMasterCityData(cityId), record->Bonus};
    co_await ShowCityWindow(MenuDialogId::CityTargetMultiInfo, city);
}
