#pragma once

#include "data/defs/MenuDefs.h"
#include "data/master/records/MasterHonorData.h"
#include "foundation/Engine.h"

/// One honour of the honours window. No table lists them yet, so each stands in with its id for every text.
struct HonorItemData {
    /// Its name, description and reward are numbered like the honour, and its category is drawn by chance.
    HonorItemData(int id, MenuDefs::HonorStatus status);

    MenuDefs::HonorCategory Category() const { return MenuDefs::HonorCategory(MasterData.Category); }
    MenuDefs::HonorStatus Status() const { return MenuDefs::HonorStatus(MasterData.Status); }

    MasterData::MasterHonorData MasterData;
};
