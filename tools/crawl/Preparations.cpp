#include "tools/crawl/Preparation.h"

std::vector<Preparation> Preparations() {
    return {};
}
