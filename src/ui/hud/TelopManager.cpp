#include "ui/hud/TelopManager.h"

#include "engine/scene/Describe.h"
#include "foundation/NotBuilt.h"

DESCRIBE(TelopManager, Component) {}

void TelopManager::DestoryAll() {
    NotBuilt("TelopManager::DestoryAll");
}

Routine PlayTelop(TelopId) {
    NotBuilt("PlayTelop");
    co_return;
}
