#pragma once

#include "data/master/records/MasterLoginBonusColorData.h"

/// What the two login-bonus windows share.
namespace LoginBonusUtility {

/// The colour record of that id, or null when there is none.
void CreateColoringData(int colorId, const MasterData::MasterLoginBonusColorData*& data);

} // namespace LoginBonusUtility
