#pragma once

#include "data/defs/MenuDefs.h"

void PlayFirstInfo(MenuDefs::FirstInfoType type);
