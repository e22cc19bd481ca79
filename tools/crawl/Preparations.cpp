#include "tools/crawl/Preparation.h"
#include "tools/crawl/prepare/Menus.h"

std::vector<Preparation> Preparations() {
    return {
        // The menus' windows.
        OnePieceBought(),
        SpareDecorations(),
        Maintenance(),
    };
}
