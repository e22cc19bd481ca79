#include "tools/soak/SoakReport.h"

#include <fstream>
#include <malloc.h>
#include <nlohmann/json.hpp>

std::string SoakReport::ToJson() const {
    const nlohmann::json line = {
        {"turns", turns},
        {"stuck", stuck.size()},
        {"errors", errors.size()},
        {"mismatches", mismatches.size()},
        {"regions_open", regionsOpen},
        {"paths_called", pathsCalled.size()},
        {"rss_mb_turn_100", rssAtTurn100},
        {"rss_mb_end", rssAtEnd},
        {"seconds", seconds},
    };
    return line.dump();
}

// Memory that the allocator holds but no longer uses is given back first, so that the figure is what is in use.
double ResidentMegabytes() {
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}
