#pragma once

#include <string_view>

/// Log lines that vanish from a release build.
namespace DebugCommon {

constexpr bool IsEnable() {
    return PURREL_DEVELOPMENT;
}

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

} // namespace DebugCommon
