/*
 * Picks the reward list for an arrival rank; ranks below 1 count as first.
 */
#include "data/master/records/MasterCityMultiBonusData.h"

namespace MasterData {

const std::vector<ItemAmount>& MasterCityMultiBonusData::GetData(int rank) const {
    if (rank <= 1) return Item1st;
    if (rank == 2) return Item2nd;
    if (rank == 3) return Item3rd;
    return Item4th;
}

} // namespace MasterData
