/*
 * Follows the event in which several cities are goals at once. UpdateMultiDistination shifts the
 * present open state into the previous one and then takes over the server's entry, and
 * CheckAndOpenMultiDistination and CheckAndCloseMultiDistination report the change between the two
 * states. A closed event keeps its cities, because the closing report still needs them. Once one
 * city is marked as reached, the event is no longer playable.
 */
#include "data/user/UserBoardData.h"

#include "data/user/Search.h"
#include "engine/util/Strings.h"
#include "foundation/Engine.h"
#include "foundation/InGameDateTime.h"

namespace {

/// An event that is open this long after the known closing instant is the next one.
constexpr TimeSpan NextEventGap{1, 0, 0};

// An id that is not a number gives an empty record instead of failing.
UserMultiDistinationData EventCity(const GoalCity& city, bool isGoal) {
    const std::optional<int> cityId = ParseInt(city.city_id);
    if (!cityId) return {};
    return {.CityId = *cityId, .GoalIn = isGoal, .Bonus = city.bonus_list};
}

} // namespace

void UserBoardData::UpdateMultiDistination(const TodaySchedule& nowInfo, bool isGoal) {
    // Has to come first, since the next line overwrites the state that it saves.
    SetPrevStateFromNowState();
    MultiDistinationsNowOpen = !nowInfo.goal_city.empty();
    if (!MultiDistinationsNowOpen) return;

    MultiDistinationRewardUp = nowInfo.bonus > 1;
    // An event that stays open keeps its records, and with them the arrivals marked here.
    if (MultiDistinationsPrevOpen && IsGoalTimeCorrect()) return;

    MultiDistinationsDeactiveTime = nowInfo.end_time;
    // CloseTime parses the text stored just above, so these two lines cannot change places.
    MultiDistinationsDeactiveTimeFull = CloseTime();
    // Clearing first leaves no old city behind when the new event has fewer cities than slots.
    MultiDistinations = {};
    for (std::size_t slot = 0; slot < std::min(MultiDistinations.size(), nowInfo.goal_city.size()); ++slot) {
        MultiDistinations[slot] = EventCity(nowInfo.goal_city[slot], isGoal);
    }
}

bool UserBoardData::IsNowPlayableMultiDistination() const {
    return MultiDistinationsNowOpen && IsNowScheduleGoalIn();
}

bool UserBoardData::IsNowScheduleGoalIn() const {
    return std::ranges::none_of(MultiDistinations, &UserMultiDistinationData::GoalIn);
}

bool UserBoardData::IsMultiDistinationCity(int cityID) const {
    return IsNowPlayableMultiDistination() && FindBy(MultiDistinations, &UserMultiDistinationData::CityId, cityID);
}

// Still finds a city after a goal has been reached, unlike IsMultiDistinationCity; the event only
// has to be open.
UserMultiDistinationData* UserBoardData::GetMultiDistinationCityData(int cityID) {
    return MultiDistinationsNowOpen ? FindBy(MultiDistinations, &UserMultiDistinationData::CityId, cityID) : nullptr;
}

// Records the rank alone. GoalIn stays as it was, so this call does not end the playable state.
void UserBoardData::SetMultiDistinationArrivalResult(int cityID, int rank) {
    if (!MultiDistinationsNowOpen) return;
    for (UserMultiDistinationData& city : MultiDistinations) {
        if (city.CityId == cityID) city.Ranking = rank;
    }
}

std::vector<int> UserBoardData::GetActiveMultiDistinationCityID() const {
    std::vector<int> ids;
    for (const UserMultiDistinationData& city : MultiDistinations) {
        if (city.CityId > 0 && !city.GoalIn) ids.push_back(city.CityId);
    }
    return ids;
}

// Reports an opening only until the previous state catches up, so it belongs between one update
// and the next.
std::vector<int> UserBoardData::CheckAndOpenMultiDistination() const {
    const bool hasOpened = MultiDistinationsNowOpen && !MultiDistinationsPrevOpen;
    return hasOpened ? ForceGetOpenMultiDistination() : std::vector<int>{};
}

std::vector<int> UserBoardData::CheckAndCloseMultiDistination() const {
    const bool hasClosed = !MultiDistinationsNowOpen && MultiDistinationsPrevOpen;
    return hasClosed ? ForceGetCloseMultiDistination() : std::vector<int>{};
}

std::vector<int> UserBoardData::ForceGetOpenMultiDistination() const {
    std::vector<int> ids;
    std::ranges::transform(MultiDistinations, std::back_inserter(ids), &UserMultiDistinationData::CityId);
    return ids;
}

// Empty when a city was reached: only an event that ended without an arrival has cities to close.
std::vector<int> UserBoardData::ForceGetCloseMultiDistination() const {
    return IsNowScheduleGoalIn() ? ForceGetOpenMultiDistination() : std::vector<int>{};
}

bool UserBoardData::IsGoalTimeCorrect() const {
    if (MultiDistinationsDeactiveTimeFull == DateTime::MinValue()) return true;
    // For a closing instant of 14:00 this holds at 14:59 and fails at 15:00. Before closing the
    // difference is negative, so it holds then too.
    return GameNow() - MultiDistinationsDeactiveTimeFull < NextEventGap;
}

// Depends on the day of the call, which is why UpdateMultiDistination stores the result when it
// takes over an event.
DateTime UserBoardData::CloseTime() const {
    const std::optional<TimeSpan> timeOfDay = DateTime::ParseTimeOfDay(MultiDistinationsDeactiveTime);
    return timeOfDay ? GameNow().Date() + *timeOfDay : DateTime::MinValue();
}

bool UserBoardData::IsGoalCityCorrect(const std::vector<GoalCity>& goalCity) const {
    for (std::size_t slot = 0; slot < std::min(MultiDistinations.size(), goalCity.size()); ++slot) {
        // Compares slot by slot, and one match is enough; the same cities in shifted places do not
        // match. An id that cannot be parsed equals no city.
        if (ParseInt(goalCity[slot].city_id) == MultiDistinations[slot].CityId) return true;
    }
    return false;
}
