#include "tools/rig/Memory.h"

#include <fstream>
#include <malloc.h>
#include <string>
#include <string_view>

namespace {

/// A line of the kernel's status of the process, such as "VmRSS:", in megabytes.
double StatusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024;
    }
    return 0;
}

} // namespace

void ShareOneAllocatorArena() {
    mallopt(M_ARENA_MAX, 1);
}

// Memory that the allocator holds but no longer uses is given back first, so that the figure is what is in use.
double ResidentMegabytes() {
    malloc_trim(0);
    return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}
