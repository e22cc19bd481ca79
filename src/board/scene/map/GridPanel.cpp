#include "board/scene/map/GridPanel.h"
