#include "board/turn/calls/MultiGoalCalls.h"

#include "foundation/NotBuilt.h"

void NetworkRequestMultiGoalNowInformation::Perther(const Response&) {
    NotBuilt("NetworkRequestMultiGoalNowInformation::Perther");
}
