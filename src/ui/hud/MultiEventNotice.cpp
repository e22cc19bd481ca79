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

void MultiEventNotice::Initialize() {
    NotBuilt("MultiEventNotice::Initialize");
}

void MultiEventNotice::SetActive(bool) {
    NotBuilt("MultiEventNotice::SetActive");
}
