#pragma once

/// The keys of the game parameters.
namespace MasterGameControlParametersDefine {

enum ID : int { BoardItemPurchaseLimitNum = 1, CityBonusCoinAddValue };

} // namespace MasterGameControlParametersDefine
