#pragma once

#include "tools/crawl/Preparation.h"

/// A one-piece in the wardrobe, bought in the outfit shop: putting it on asks first what it takes off.
Preparation OnePieceBought();
/// A stored copy of each decoration held, harvested or bought again: the copy strengthens the one on the land.
Preparation SpareDecorations();
/// The servers under maintenance for a minute: the title's start shows the notice until it ends.
Preparation Maintenance();
