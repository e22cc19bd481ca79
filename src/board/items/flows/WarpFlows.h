#pragma once

#include "board/items/SelectCityData.h"
#include "board/items/flows/ItemUseFlows.h"
#include "data/defs/AreaDefs.h"

namespace ItemUseFlows {

RoutineOf<Window> WarpToChosenCity(int itemId);
RoutineOf<Window> WarpToRandomCity(int itemId);

/// Asks, and adds the text `effectNote` about the effects that the warp would end. A Yes without a move left leads to
/// the offer of a refill, and counts as No.
RoutineOf<bool> ConfirmWarp(std::string question, int effectNote);
Routine RequestWarpItem(int itemId, SelectCityData city);
/// Uses the item towards a free city of the region, drawn at random. False, and nothing sent, when there is none.
RoutineOf<bool> RequestRandomWarpItem(int itemId, AreaDefs::Region region);

} // namespace ItemUseFlows
