#include "ui/hud/TelopManager.h"

#include "engine/scene/Describe.h"

DESCRIBE(TelopManager, Component) {}
