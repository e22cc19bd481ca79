#include "tools/crawl/Preparation.h"
#include "tools/crawl/prepare/BoardPreparations.h"

std::vector<Preparation> Preparations() {
    return {
        // What the board's windows need: items, the rival, a race of the day, and the regions of long play.
        BagOfBoardItems(),
        RivalCloseBy(),
        RaceUnderWay(),
        EveryRegionOpen(),
    };
}
