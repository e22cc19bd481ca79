#include "board/turn/hud/CapturePhaseParts.h"

#include "engine/scene/Describe.h"
#include "foundation/NotBuilt.h"

DESCRIBE(CapturePhaseParts, Component) {}

void CapturePhaseParts::Initialize() {
    NotBuilt("CapturePhaseParts::Initialize");
}

void CapturePhaseParts::OnAndroidBackButton() {
    NotBuilt("CapturePhaseParts::OnAndroidBackButton");
}

bool CapturePhaseParts::IsReturn() const {
    NotBuilt("CapturePhaseParts::IsReturn");
    return true;
}
