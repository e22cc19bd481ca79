/*
 * Answers questions about a map cell by following its ids into the master tables or the player's
 * board. Nothing is cached, so each call sees the tables as they are now.
 */
#include "data/master/map/MasterMapGridData.h"

#include "data/master/MasterDataManager.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserDataManager.h"

namespace MasterData {

int MasterMapGridData::GetFieldPrice() const {
    const auto master = MasterDataManager::Instance();
    // Null both without a manager and for an unknown rank; either way the price is 0.
    const MasterFieldRankData* rank = master ? master->GetFieldRankData(FieldRank) : nullptr;
    return rank ? rank->Price : 0;
}

const MasterCityData* MasterMapGridData::GetCityData() const {
    const auto master = MasterDataManager::Instance();
    return master && type == GridType::Station ? master->GetMasterCityData(eventParamId) : nullptr;
}

UserBoardRouteData* MasterMapGridData::GetUserRouteData() const {
    // The manager is tested before MyBoard is called.
    return UserDataManager::Instance() && GridTypeExtensions::IsEventGrid(type) ? MyBoard().FindRouteData(routeId)
                                                                                : nullptr;
}

} // namespace MasterData
