#pragma once

#include "data/defs/MenuDefs.h"

/// Starts the talk that explains a feature, unless the player has had it or is still in the tutorial. It is noted as
/// shown, and saved, as it starts.
void PlayFirstInfo(MenuDefs::FirstInfoType type);
