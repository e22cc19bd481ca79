#pragma once

#include "board/items/SelectCityData.h"
#include "board/items/flows/ItemUseFlows.h"

namespace ItemUseFlows {

RoutineOf<Window> WarpToChosenCity(int itemId);
RoutineOf<Window> WarpToRandomCity(int itemId);

/// Asks, and adds the text `effectNote` about the effects that the warp would end. A Yes without a move left leads to
/// the offer of a refill, and counts as No.
RoutineOf<bool> ConfirmWarp(std::string question, int effectNote);
Routine RequestWarpItem(int itemId, SelectCityData city);

} // namespace ItemUseFlows
