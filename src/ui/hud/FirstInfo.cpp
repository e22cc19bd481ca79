#include "ui/hud/FirstInfo.h"

#include "foundation/NotBuilt.h"

void PlayFirstInfo(MenuDefs::FirstInfoType) {
    NotBuilt("PlayFirstInfo");
}
