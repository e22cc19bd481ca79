#include "social/honours/HonorItemData.h"

#include "foundation/RandomValue.h"

HonorItemData::HonorItemData(int id, MenuDefs::HonorStatus status) {
    MasterData.Id = id;
    MasterData.NameId = id;
    MasterData.DescriptionId = id;
    MasterData.RewardId = id;
    MasterData.Status = static_cast<int>(status);
    MasterData.Category = App::RandomValue::Range(0, static_cast<int>(MenuDefs::HonorCategory::Num));
}
