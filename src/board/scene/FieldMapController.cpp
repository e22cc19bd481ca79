/*
 * Both lookups call NotBuilt with their own name and return an empty reference, whatever the
 * arguments.
 */
#include "board/scene/FieldMapController.h"

#include "foundation/NotBuilt.h"

Ref<GridPanel> FieldMapController::GetGrid(int, int) const {
    NotBuilt("FieldMapController::GetGrid");
    return {};
}

Ref<GridPanel> FieldMapController::SearchTargetRouteIDGrid(int) const {
    NotBuilt("FieldMapController::SearchTargetRouteIDGrid");
    return {};
}
