#include "events/LimitedEventNotice.h"

#include "foundation/NotBuilt.h"

void LimitedEventNotice::Initialize() {
    NotBuilt("LimitedEventNotice::Initialize");
}
