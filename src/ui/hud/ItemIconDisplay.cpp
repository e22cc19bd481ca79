#include "ui/hud/ItemIconDisplay.h"

#include "engine/scene/Describe.h"
#include "foundation/NotBuilt.h"

DESCRIBE(ItemIconDisplay, Component) {}

void ItemIconDisplay::Setup(int, int) {
    NotBuilt("ItemIconDisplay::Setup");
}

void ItemIconDisplay::UpdateDataDisplay() {
    NotBuilt("ItemIconDisplay::UpdateDataDisplay");
}

void ItemIconDisplay::SetInteractable(bool) {
    NotBuilt("ItemIconDisplay::SetInteractable");
}
