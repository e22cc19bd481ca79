#include "data/master/records/MasterDecopartsData.h"

#include "data/master/MasterTime.h"

namespace MasterData {

engine::DateTime MasterDecopartsData::EventStartTime() const {
    return FromSerialDay(EventSerialStartTime);
}

engine::DateTime MasterDecopartsData::EventEndTime() const {
    return FromSerialDay(EventSerialEndTime);
}

bool MasterDecopartsData::IsInEvent() const {
    if (EventHarvestItemId == 0) return false;
    const engine::DateTime now = GameTime();
    return EventStartTime() <= now && now < EventEndTime();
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
