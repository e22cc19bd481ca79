/*
 * Registers an empty screen whose opening just writes a log line.
 */
#include "app/title/MenuClear.h"

#include "engine/scene/Describe.h"
#include "foundation/DebugCommon.h"

DESCRIBE(MenuClear, MenuBehaviour) {}

void MenuClear::Open() {
    DebugCommon::Log("MenuClear Open");
}
