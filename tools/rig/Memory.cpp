#include "tools/rig/Memory.h"

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <malloc.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

/// The allocator reads its settings from this variable when the program starts, and only then.
constexpr auto AllocatorSettings = "GLIBC_TUNABLES";
constexpr std::string_view NoThreadCaches = "glibc.malloc.tcache_count=0";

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

void StartWithoutThreadCaches(char** argv) {
    const char* const settings = std::getenv(AllocatorSettings);
    const std::string_view chosen = settings ? settings : "";
    if (chosen.find(NoThreadCaches) != std::string_view::npos) return;
    const std::string changed =
        chosen.empty() ? std::string(NoThreadCaches) : fmt::format("{}:{}", chosen, NoThreadCaches);
    setenv(AllocatorSettings, changed.c_str(), 1);
    // Should the program not start again, it runs on as it is.
    execv("/proc/self/exe", argv);
}

// Memory that the allocator holds but no longer uses is given back first, so that the figure is what is in use.
double ResidentMegabytes() {
    malloc_trim(0);
    return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}
