#pragma once

#include "tools/crawl/Preparation.h"

/// The month's last days, on which the event without a ranking runs in place of the ranked one.
Preparation MonthsEnd();
