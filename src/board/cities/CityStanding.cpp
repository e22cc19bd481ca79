/*
 * Joins a city's master record with the level of the player's route at that city's station, and
 * words both for display. Callers ask for a standing first and fill in their texts and bonuses
 * only if there is one.
 */
#include "board/cities/CityStanding.h"

#include "board/scene/map/FieldMapController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserBoardRecords.h"
#include "engine/util/Format.h"

std::optional<CityStanding> CityStanding::Of(int cityId) {
    return Of(Master().GetMasterCityData(cityId));
}

// The level comes from the station's panel on the current field map, so without a map, a station
// or route data the result is empty. It holds a reference to `*city`, which must outlive it.
std::optional<CityStanding> CityStanding::Of(const MasterData::MasterCityData* city) {
    const auto map = FieldMapController::Instance();
    const GridPanel* station = city && map ? map->SearchStationGrid(city->Id) : nullptr;
    const UserBoardRouteData* route = station ? station->Data()->GetUserRouteData() : nullptr;
    if (!route) return std::nullopt;
    return CityStanding{*city, route->Level};
}

std::string CityStanding::RankText(int rank) {
    return Format(HomeText(MasterTextHomeDefine::LELEV_DISP), rank);
}

std::string CityStanding::Name() const {
    return Master().GetText(TextCategory::CityName, city.NameId);
}
