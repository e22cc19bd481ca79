#pragma once

#include "data/master/map/MasterMapGridDataEntry.h"

#include <optional>

/// What would make a map unsafe to build or to search: a size out of range, a cell outside it, a link to no cell, or a
/// loop of plain road, on which a walk would never end. Nothing for a sound map.
std::optional<std::string> FindMapFault(const MasterData::MasterMapGridDataEntry& map);
