#include "social/honours/HonorItemData.h"

#include "data/master/MasterDataManager.h"
#include "foundation/RandomValue.h"

namespace {

// The honours' texts sit among the board's, names and descriptions each in a block of their own.
constexpr int NameTextBase = 1990000;
constexpr int DescriptionTextBase = 1991000;

} // namespace

HonorItemData::HonorItemData(int id, MenuDefs::HonorStatus status) {
    MasterData.Id = id;
    MasterData.NameId = id;
    MasterData.DescriptionId = id;
    MasterData.RewardId = id;
    MasterData.Status = static_cast<int>(status);
    MasterData.Category = App::RandomValue::Range(0, static_cast<int>(MenuDefs::HonorCategory::Num));
}

std::string HonorItemData::Name() const {
    return HomeText(NameTextBase + MasterData.NameId);
}

std::string HonorItemData::Description() const {
    return HomeText(DescriptionTextBase + MasterData.DescriptionId);
}
