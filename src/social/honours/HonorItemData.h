#pragma once

#include "data/defs/MenuDefs.h"
#include "data/master/records/MasterHonorData.h"
#include "foundation/Engine.h"

#include <string>

/// One honour of the honours window. No table lists them yet: the window makes each from its id.
struct HonorItemData {
    /// Its name, description and reward are numbered like the honour, and its category is drawn by chance.
    HonorItemData(int id, MenuDefs::HonorStatus status);

    MenuDefs::HonorCategory Category() const { return MenuDefs::HonorCategory(MasterData.Category); }
    MenuDefs::HonorStatus Status() const { return MenuDefs::HonorStatus(MasterData.Status); }
    /// The title the player earns, looked up by its text id.
    std::string Name() const;
    /// What the player did, or has still to do, to earn it.
    std::string Description() const;

    MasterData::MasterHonorData MasterData;
};
