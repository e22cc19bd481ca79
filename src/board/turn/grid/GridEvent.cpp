/*
 * Builds the event component of a panel from the name of its grid type and supplies the defaults
 * that the panel classes override. Spend is their shared last step: it books the end on the route,
 * then turns the panel magenta.
 */
#include "board/turn/grid/GridEvent.h"

#include "board/scene/map/FieldMapController.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "data/user/UserBoardData.h"

Ref<GridEvent> GridEvent::CreateGridEvent(Object& obj, const MasterData::MasterMapGridData& gridData) {
    const auto event = obj.Add("Grid" + EnumName(gridData.type) + "Event").As<GridEvent>();
    if (event) event->Initialize(gridData);
    return event;
}

Routine GridEvent::ExecuteTrap() {
    co_await NextFrame();
}

Routine GridEvent::Execute() {
    co_await NextFrame();
}

Routine GridEvent::ExecuteNPC(Ref<CharacterPieceBase>) {
    co_await NextFrame();
}

Routine GridEvent::ExecuteTouch(bool, float) {
    co_await NextFrame();
}

bool GridEvent::IsExtraWalk() {
    return Turn().state() == GameSugorokuPartController::State::PlayerExtMove;
}

// The record is taken by value because changing the grid destroys the event that may own it.
void GridEvent::Spend(MasterData::MasterMapGridData panel) {
    MyBoard().SetEventEndToRouteData(panel.routeId);
    Field().ChangeGrid(panel.pos.x, panel.pos.y, MasterData::GridType::Magenta);
}
