#include "ui/hud/MultiEventNotice.h"

#include "foundation/NotBuilt.h"

Routine MultiEventNotice::Open() {
    NotBuilt("MultiEventNotice::Open");
    co_return;
}

Routine MultiEventNotice::Close() {
    NotBuilt("MultiEventNotice::Close");
    co_return;
}
