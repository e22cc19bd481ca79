#include "data/master/map/MasterMapGridData.h"

#include "data/master/MasterDataManager.h"

namespace MasterData {

int MasterMapGridData::GetFieldPrice() const {
    const auto master = MasterDataManager::Instance();
    const MasterFieldRankData* rank = master ? master->GetFieldRankData(FieldRank) : nullptr;
    return rank ? rank->Price : 0;
}

const MasterCityData* MasterMapGridData::GetCityData() const {
    const auto master = MasterDataManager::Instance();
    return master && type == GridType::Station ? master->GetMasterCityData(eventParamId) : nullptr;
}

} // namespace MasterData
