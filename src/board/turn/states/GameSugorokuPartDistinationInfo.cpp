/*
 * Presents changes to the destinations before the roll. The setters gather new, opened and closed
 * cities; ExecuteUpdater takes the three lists and shows closed events first, then new
 * destinations, then opened events. Each city is visited by the camera, has its symbol changed
 * and, unless it is closing, is introduced by a window. The state then passes on through
 * NextState.
 */
#include "board/turn/states/GameSugorokuPartDistinationInfo.h"

#include "board/cities/CityInfoWindows.h"
#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "data/master/MasterDataManager.h"
#include "data/user/UserBoardData.h"
#include "engine/scene/Describe.h"
#include "foundation/sound/SoundUtil.h"
#include "ui/hud/MultiEventNotice.h"
#include "ui/hud/TelopManager.h"

DESCRIBE(GameSugorokuPartDistinationInfo, Component) {}

namespace {

constexpr float OverviewZoom = 12;
constexpr float ZoomSeconds = 2;
constexpr float ZoomWaitSeconds = 1.5f;
constexpr float TravelSeconds = 0.8f;
constexpr float PauseSeconds = 0.5f;

/// False for a city that has no record or no station.
RoutineOf<bool> LookAtCity(int cityId) {
    GridPanel* station = Field().SearchStationGrid(cityId);
    // Callers skip such a city and carry on with the next one.
    if (!station || !Master().GetMasterCityData(cityId)) co_return false;
    co_await LookAtCell(station->Cell(), TravelSeconds);
    co_await Seconds(PauseSeconds);
    co_return true;
}

Routine RemoveSymbol(int cityId) {
    Field().RemoveDistination(cityId);
    // Waits until the map no longer counts the city as a destination, so that a following
    // PlaceSymbol starts from a clear cell.
    co_await While([cityId] { return Field().IsDistination(cityId); });
}

Routine PlaceSymbol(int cityId, bool isMulti) {
    Field().SetDistination(cityId, isMulti);
    // Ends when the symbol has come to rest, and also when the city is no destination, which would
    // otherwise keep the loop waiting for an idle symbol.
    co_await While([cityId] { return Field().IsDistination(cityId) && !Field().IsIdleDistination(cityId); });
}

} // namespace

Routine GameSugorokuPartDistinationInfo::ExecuteUpdater() {
    // The lists are emptied as they are taken, so cities set during the presentation are kept for
    // the next run and none is shown twice.
    const std::vector<int> renewed = std::exchange(m_newDistination, {});
    const std::vector<int> opened = std::exchange(m_newMultiDistination, {});
    const std::vector<int> closed = std::exchange(m_deleteMultiDistination, {});

    GameCameraControllerUtil::GotoMyPlayer(0);
    // With opened events this banner is left out, as OpenMultiEvent plays its own.
    if (opened.empty()) co_await PlayTelop(TelopId::TargetCityChange);
    BoardCamera().ZoomToTarget(OverviewZoom, ZoomSeconds);
    // The wait is shorter than the zoom: 1.5 of 2 seconds, so the next step begins half a second
    // before the zoom would end.
    co_await Seconds(ZoomWaitSeconds);

    // The new destinations go along so that a city in both lists gets its symbol once, from
    // OpenNewDestination.
    if (!closed.empty()) co_await CloseMultiEvent(closed, renewed);
    co_await OpenNewDestination(renewed);
    if (!opened.empty()) co_await OpenMultiEvent(opened);

    BoardCamera().ResetZoomToSaved(ZoomSeconds);
    co_await Seconds(ZoomWaitSeconds);
    Turn().NextState(GameSugorokuPartController::State::DistinationInfo);
    co_await NextFrame();
}

void GameSugorokuPartDistinationInfo::SetNewDistination(const std::vector<int>& newDist) {
    m_newDistination.insert(m_newDistination.end(), newDist.begin(), newDist.end());
}

// The list is taken by value because the routine is suspended between cities, and a caller's
// vector might be gone by then.
Routine GameSugorokuPartDistinationInfo::OpenNewDestination(std::vector<int> newDistination) {
    for (const int cityId : newDistination) {
        if (!co_await LookAtCity(cityId)) continue;
        co_await PlaceSymbol(cityId, false);
        co_await OpenTargetCityInfoWindow(cityId);
        GameCameraControllerUtil::GotoMyPlayer(0);
    }
}

// A city that is also an ordinary destination gets that symbol back, here unless it is about to be presented.
Routine GameSugorokuPartDistinationInfo::CloseMultiEvent(std::vector<int> cities, std::vector<int> presentedNext) {
    for (const int cityId : cities) {
        if (!co_await LookAtCity(cityId)) continue;
        co_await RemoveSymbol(cityId);
        // If city 12 closes and is still an ordinary destination, its symbol returns here; if 12
        // is also in presentedNext, it is left for the next step.
        if (MyBoard().IsDistinationCity(cityId) && std::ranges::count(presentedNext, cityId) == 0) {
            co_await PlaceSymbol(cityId, false);
        }
        GameCameraControllerUtil::GotoMyPlayer(0);
    }
    // The notice is started, not awaited, so the scene is told without waiting for it to close.
    if (const auto notice = FindComponent<MultiEventNotice>(Search::IncludeInactive)) StartRoutine(notice->Close());
    BoardScene().OnDeleteMultiDistination();
}

Routine GameSugorokuPartDistinationInfo::OpenMultiEvent(std::vector<int> cities) {
    SoundUtil::PlaySE("SE_Attension");
    co_await PlayTelop(TelopId::MultiTargetOccured);
    BoardScene().SetMultiNoticeNeeded(true);
    for (const int cityId : cities) {
        if (!co_await LookAtCity(cityId)) continue;
        // The old symbol must be gone first, since the city may already stand as an ordinary
        // destination.
        co_await RemoveSymbol(cityId);
        co_await PlaceSymbol(cityId, true);
        co_await OpenTargetMultiCityInfoWindow(cityId);
        GameCameraControllerUtil::GotoMyPlayer(0);
    }
    if (const auto notice = FindComponent<MultiEventNotice>(Search::IncludeInactive)) StartRoutine(notice->Open());
    BoardScene().OnSetMultiDistination();
}
