/*
 * Decides whether an item is available by testing its text dates against the game clock.
 */
#include "data/master/records/MasterBoardItemData.h"

#include "data/master/MasterTime.h"

namespace MasterData {
namespace {

// Text that does not parse reads as Unix time 0.
engine::DateTime ReadTime(const std::string& text) {
    return engine::DateTime::Parse(text).value_or(engine::DateTime::FromUnixSeconds(0));
}

} // namespace

engine::DateTime MasterBoardItemData::EventStartTime() const {
    return ReadTime(StartTime);
}

engine::DateTime MasterBoardItemData::EventEndTime() const {
    return ReadTime(EndTime);
}

bool MasterBoardItemData::IsActive() const {
    // Empty ends are tested first, so they never reach the fallback time.
    if (!StartTime.empty() && GameTime() < EventStartTime()) return false;
    return EndTime.empty() || GameTime() <= EventEndTime();
}

} // namespace MasterData
