#pragma once

#include "data/defs/MenuDefs.h"
#include "engine/core/Record.h"

namespace MasterData {

/// A prize of a gacha.
struct MasterGachaDecopartsData {
    int MasterId = 0;
    MenuDefs::ItemType ItemType{};
    float Percentage = 0;
    FIELDS(MasterId, ItemType, Percentage)
};

} // namespace MasterData
