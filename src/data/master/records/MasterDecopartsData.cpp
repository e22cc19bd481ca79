#include "data/master/records/MasterDecopartsData.h"

#include "data/defs/GameDefs.h"
#include "data/master/MasterTime.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"

namespace MasterData {
namespace {

/// A decoration whose event yields a limited event's points is in its event only while that event runs: the events
/// come back each month, which a window of dates cannot say. One ends where the game's day turns at the end of its
/// last period, and the one that follows runs from there, before the board reads the events again.
bool IsItsLimitedEventRunning(int eventItem) {
    namespace Ids = GameDefs::GlobalMasterIdRange;
    const bool isEventPoint = eventItem >= Ids::EventPointMin && eventItem <= Ids::EventPointMax;
    if (!isEventPoint) return true;
    if (!UserDataManager::isExist()) return false;
    return UserDataManager::Instance()->Profile().LimitedEventIdRunningAt(GameTime()) == eventItem;
}

} // namespace

engine::DateTime MasterDecopartsData::EventStartTime() const {
    return FromSerialDay(EventSerialStartTime);
}

engine::DateTime MasterDecopartsData::EventEndTime() const {
    return FromSerialDay(EventSerialEndTime);
}

bool MasterDecopartsData::IsInEvent() const {
    if (EventHarvestItemId == 0) return false;
    const engine::DateTime now = GameTime();
    return EventStartTime() <= now && now < EventEndTime() && IsItsLimitedEventRunning(EventHarvestItemId);
}

int MasterDecopartsData::HarvestItemId() const {
    return IsInEvent() ? EventHarvestItemId : NormalHarvestItemId;
}

int MasterDecopartsData::HarvestMaxValue() const {
    return IsInEvent() ? EventHarvestMaxValue : NormalHarvestMaxValue;
}

int MasterDecopartsData::HarvestAddingSpeed_s() const {
    return IsInEvent() ? EventHarvestAddingSpeed_s : NormalHarvestAddingSpeed_s;
}

int MasterDecopartsData::HarvestAmount() const {
    return IsInEvent() ? EventHarvestAmount : NormalHarvestAmount;
}

} // namespace MasterData
