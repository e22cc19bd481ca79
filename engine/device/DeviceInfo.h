#pragma once

#include <string>

namespace engine {

/// The service that describes the machine and this build.
struct DeviceInfo {
    std::string model;
    /// Its name and version.
    std::string operatingSystem;
    std::string applicationVersion;

    static DeviceInfo OfThisMachine();
};

} // namespace engine
