/*
 * Fills a DeviceInfo from what uname reports about the running system and from the version
 * compiled into the build.
 */
#include "engine/device/DeviceInfo.h"

#include <fmt/format.h>
#include <sys/utsname.h>

namespace engine {

DeviceInfo DeviceInfo::OfThisMachine() {
    // Zeroed first, so the names read as empty strings if uname fails.
    utsname system{};
    uname(&system);
    return {.model = fmt::format("PC ({})", std::string_view(system.machine)),
            .operatingSystem = fmt::format("{} {}", std::string_view(system.sysname), std::string_view(system.release)),
            .applicationVersion = PURREL_VERSION};
}

} // namespace engine
