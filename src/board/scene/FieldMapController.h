#pragma once

#include "foundation/SingletonComponent.h"

class GridPanel;

/// The map of the board scene: its cells, their panels and the route search.
class FieldMapController : public App::SingletonComponent<FieldMapController> {
public:
    Ref<GridPanel> GetGrid(int x, int y) const;
    Ref<GridPanel> SearchTargetRouteIDGrid(int routeID) const;
};
