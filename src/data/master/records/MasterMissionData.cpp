/*
 * Converts the mission's two stored day strings on each call; neither method looks at
 * UnlockTimeUsed, so the caller has to.
 */
#include "data/master/records/MasterMissionData.h"

#include "data/master/MasterTime.h"

namespace MasterData {

engine::DateTime MasterMissionData::UnlockStartTime() const {
    return FromSerialDay(UnlockTimeStart);
}

engine::DateTime MasterMissionData::UnlockEndTime() const {
    return FromSerialDay(UnlockTimeFinish);
}

} // namespace MasterData
