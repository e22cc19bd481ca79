#include "tools/crawl/Preparation.h"
#include "tools/crawl/prepare/BoardPreparations.h"
#include "tools/crawl/prepare/Events.h"
#include "tools/crawl/prepare/Menus.h"

std::vector<Preparation> Preparations() {
    return {
        // What the board's windows need: items, the rival, a race of the day, and the regions of long play.
        BagOfBoardItems(),
        RivalCloseBy(),
        RaceUnderWay(),
        EveryRegionOpen(),
        // The menus' windows.
        OnePieceBought(),
        SpareDecorations(),
        Maintenance(),
        // The limited event without a ranking, which runs at the month's end: last, as the days that pass stay passed.
        MonthsEnd(),
    };
}
