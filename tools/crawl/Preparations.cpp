#include "tools/crawl/Preparation.h"
#include "tools/crawl/prepare/BoardPreparations.h"
#include "tools/crawl/prepare/Events.h"
#include "tools/crawl/prepare/Menus.h"

std::vector<Preparation> Preparations() {
    return {
        // What the board's windows need: the regions of long play, items, the rival and a race of the day. The
        // regions open first, as the warps that choose a city can be used only then.
        EveryRegionOpen(),
        BagOfBoardItems(),
        RivalCloseBy(),
        RaceUnderWay(),
        // The menus' windows.
        OnePieceBought(),
        SpareDecorations(),
        Maintenance(),
        // The limited event without a ranking, which runs at the month's end: last, as the days that pass stay passed.
        MonthsEnd(),
    };
}
