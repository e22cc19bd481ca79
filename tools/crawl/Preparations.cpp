#include "tools/crawl/Preparation.h"
#include "tools/crawl/prepare/Events.h"
#include "tools/crawl/prepare/Menus.h"

std::vector<Preparation> Preparations() {
    return {
        // The menus' windows.
        OnePieceBought(),
        SpareDecorations(),
        Maintenance(),
        // The limited event without a ranking, which runs at the month's end: last, as the days that pass stay passed.
        MonthsEnd(),
    };
}
