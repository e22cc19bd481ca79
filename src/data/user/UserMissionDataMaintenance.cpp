// Deleting the missions whose time is over, here and on the server.
#include "data/user/UserMissionData.h"

#include "foundation/Engine.h"
#include "foundation/NotBuilt.h"

Routine UserMissionData::RestartDailyMissionDataFlow() {
    NotBuilt("UserMissionData::RestartDailyMissionDataFlow");
    co_return;
}

Routine UserMissionData::DeleteOutOfDateEventMissionFlow(bool) {
    NotBuilt("UserMissionData::DeleteOutOfDateEventMissionFlow");
    co_return;
}

Routine UserMissionData::RemoveCommonMissionDataFlow(std::vector<int>) {
    NotBuilt("UserMissionData::RemoveCommonMissionDataFlow");
    co_return;
}

void UserMissionData::DebugRestartDailyMissionData() {
    NotBuilt("UserMissionData::DebugRestartDailyMissionData");
}
