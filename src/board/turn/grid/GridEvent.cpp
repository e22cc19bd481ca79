#include "board/turn/grid/GridEvent.h"

#include "foundation/NotBuilt.h"

Ref<GridEvent> GridEvent::CreateGridEvent(Object&, const MasterData::MasterMapGridData&) {
    NotBuilt("GridEvent::CreateGridEvent");
    return {};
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
