#include "missions/MissionCalls.h"

#include "foundation/NotBuilt.h"

void NetworkRequestMissionRegist::Perther(const Response&) {
    NotBuilt("NetworkRequestMissionRegist::Perther");
}
