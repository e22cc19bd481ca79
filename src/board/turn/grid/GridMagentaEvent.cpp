#include "board/turn/grid/GridEvent.h"
#include "engine/scene/Describe.h"

/// A spent panel, on which nothing happens.
class GridMagentaEvent : public GridEvent {};

DESCRIBE(GridMagentaEvent, Component) {}
