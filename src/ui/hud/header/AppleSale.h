#pragma once

#include "foundation/Engine.h"

/// Asks whether to sell apples, and on Yes leads through the sale to its result.
Routine OpenAppleSellCheck();
