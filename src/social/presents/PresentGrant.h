#pragma once

#include "social/presents/PresentItemData.h"

/// Adds received presents to the user's data, each as much as fits, and refreshes the counters that show them.
void GrantPresents(const std::vector<PresentItemData>& presents);
