/*
 * Chooses and keeps the cities that the player travels to. New goals come from FreeCities, which
 * offers only cities of open regions that are no goal yet. RenewDistination swaps one reached city
 * in place, while AreaAddDistination rebuilds the whole list region by region. Distinations may
 * contain zeros as empty slots; queries skip them, and adding or deleting cities removes them.
 */
#include "data/user/UserBoardData.h"

#include "app/tutorial/TutorialManager.h"
#include "data/master/records/MasterCityData.h"
#include "data/user/FindMaster.h"
#include "data/user/Search.h"
#include "foundation/RandomValue.h"

using AreaDefs::Region;
using MasterData::MasterCityData;

namespace {

constexpr int TutorialEndNumber = 1000;
constexpr int TutorialFirstCity = 1100001;
constexpr int TutorialSecondCity = 1100007;

using Cities = std::vector<const MasterCityData*>;

// False when there is no tutorial manager.
bool IsFirstPlayTutorial() {
    const auto tutorial = TutorialManager::Instance();
    return tutorial && tutorial->NowPrevTutorialNumber() < TutorialEndNumber;
}

/// Region::All for a city that the tables lack.
Region RegionOfCity(int cityId) {
    const MasterCityData* city = FindMaster(&MasterDataManager::GetMasterCityData, cityId);
    return city ? city->RegionId : Region::All;
}

/// The cities of an open region, or of all open regions, that are no goal of either kind.
Cities FreeCities(const UserBoardData& board, Region region) {
    // Works on a copy of the list, so erasing from it leaves the master data untouched.
    Cities cities = FindMaster(&MasterDataManager::GetMasterCityDataList);
    std::erase_if(cities, [&](const MasterCityData* city) {
        const bool isInReach =
            (region == Region::All || city->RegionId == region) && board.IsAreaOpened(city->RegionId);
        return !isInReach || board.IsDistinationCity(city->Id) || board.IsMultiDistinationCity(city->Id);
    });
    return cities;
}

// The list must not be empty, since no index would be valid then; callers check this first.
std::size_t RandomIndex(const Cities& cities) {
    return App::RandomValue::Range(0, static_cast<int>(cities.size()));
}

/// Takes the last city that is marked as a first destination, or else any.
int TakeOpeningCity(Cities& cities) {
    const auto marked = std::find_if(cities.rbegin(), cities.rend(), [](auto* city) { return city->InitDist != 0; });
    // The base of a reverse iterator lies one past its element: for a marked city at index 3 it
    // points to index 4, and std::prev leads back to 3.
    const auto chosen = marked != cities.rend() ? std::prev(marked.base()) : cities.begin() + RandomIndex(cities);
    const int cityId = (*chosen)->Id;
    // Removing the city lets repeated calls give different ones: first the marked cities from last
    // to first, then random ones.
    cities.erase(chosen);
    return cityId;
}

} // namespace

// Empties the list while handing it over, so each chosen station is delivered once.
std::vector<int> UserBoardData::PullNewDistinations() {
    return std::exchange(newDistinations, {});
}

bool UserBoardData::IsDistinationCity(int cityID) const {
    return Contains(Distinations, cityID);
}

int UserBoardData::NumDistinations(Region region) const {
    return static_cast<int>(GetDistinations(region).size());
}

std::vector<int> UserBoardData::GetDistinations(Region region) const {
    std::vector<int> cities;
    for (const int cityId : Distinations) {
        if (cityId > 0 && (region == Region::All || RegionOfCity(cityId) == region)) cities.push_back(cityId);
    }
    return cities;
}

// The new cities are not checked against the region, nor for being in the list already.
void UserBoardData::ReplaceDistinations(Region region, std::vector<int> newDists) {
    DelDistinations(GetDistinations(region));
    AddDistinations(std::move(newDists));
}

// An empty argument changes nothing at all; otherwise the empty slots go together with the named
// cities, and the list gets shorter.
void UserBoardData::DelDistinations(std::vector<int> oldDist) {
    if (oldDist.empty()) return;
    std::erase_if(Distinations, [&](int cityId) { return cityId == 0 || Contains(oldDist, cityId); });
}

void UserBoardData::AddDistinations(std::vector<int> newDist) {
    std::erase(Distinations, 0);
    Distinations.insert(Distinations.end(), newDist.begin(), newDist.end());
}

int UserBoardData::RenewDistination(int removeCityID) {
    const auto slot = std::ranges::find(Distinations, removeCityID);
    if (slot == Distinations.end()) return -1;
    // The tutorial's number stays below its end until the next start, so its second city may be a destination by
    // now: a second slot of it would be a destination that the server does not know.
    const bool isTutorialsTurn = removeCityID == TutorialFirstCity && IsFirstPlayTutorial();
    if (isTutorialsTurn && !IsDistinationCity(TutorialSecondCity)) return *slot = TutorialSecondCity;

    // The reached city is still in its slot here, so FreeCities leaves it out and it cannot be
    // drawn again. A city that the tables lack has Region::All, which widens the choice to every
    // open region.
    const Cities candidates = FreeCities(*this, RegionOfCity(removeCityID));
    if (!candidates.empty()) *slot = candidates[RandomIndex(candidates)]->Id;
    return *slot;
}

std::vector<int> UserBoardData::AreaAddDistination() {
    std::vector<int> all;
    std::vector<int> added;
    for (int number = 1; number < static_cast<int>(Region::Num); ++number) {
        const auto region = static_cast<Region>(number);
        if (!IsAreaOpened(region)) continue;

        std::vector<int> cities = GetDistinations(region);
        Cities candidates = FreeCities(*this, region);
        // A region with one destination and five free cities gets two more; one with three or more
        // keeps what it has.
        while (cities.size() < DistinationsPerRegion && !candidates.empty()) {
            cities.push_back(TakeOpeningCity(candidates));
            added.push_back(cities.back());
        }
        all.insert(all.end(), cities.begin(), cities.end());
    }
    // Assigned only after the loop, because GetDistinations and FreeCities read the old list for
    // each region. Destinations outside the open regions are dropped here.
    Distinations = std::move(all);
    return added;
}
