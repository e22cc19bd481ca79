#pragma once

#include "data/defs/AreaDefs.h"
#include "ui/hud/ItemData.h"

#include <string>
#include <vector>

/// Which of the player's items each tab of the item window lists, and which can be used now.
namespace UsableItems {

bool CheckItemIdFromType(MenuDefs::ItemTabType tab, int id);
/// In their stored order, with the recovery tickets last.
std::vector<ItemData> List(MenuDefs::ItemTabType tab);
bool IsEnabled(const ItemData& item);
/// The sprite that shows the item in the window.
std::string ImageName(const ItemData& item);
/// Why the tab's items cannot be used now; empty when nothing is in the way.
std::string Caution(MenuDefs::ItemTabType tab);

/// Non for an item that is no warp.
AreaDefs::Region SelectRegionFromBoardItem(int id);
/// No warp leads to a destination, or to where the piece stands.
bool CanWarpTo(int cityId);

} // namespace UsableItems
