#pragma once

#include "foundation/Engine.h"

Routine OpenTargetCityInfoWindow(int cityId);

Routine OpenTargetMultiCityInfoWindow(int cityId);
