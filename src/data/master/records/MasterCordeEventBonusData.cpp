/*
 * Turns the bonus's two stored day strings into date-times through FromSerialDay, afresh on each
 * call.
 */
#include "data/master/records/MasterCordeEventBonusData.h"

#include "data/master/MasterTime.h"

namespace MasterData {

engine::DateTime MasterCordeEventBonusData::StartTime() const {
    return FromSerialDay(SerialStartTime);
}

engine::DateTime MasterCordeEventBonusData::EndTime() const {
    return FromSerialDay(SerialEndTime);
}

} // namespace MasterData
