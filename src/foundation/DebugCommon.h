#pragma once

#include <string_view>

namespace engine {
class Object;
}

/// Log lines that vanish from a release build.
namespace DebugCommon {

constexpr bool IsEnable() {
    return PURREL_DEVELOPMENT;
}

constexpr bool IsDebugMode() {
    return IsEnable();
}

constexpr bool IsAdDebugMode() {
    return false;
}

void Log(std::string_view message);
void Log(std::string_view message, const engine::Object& context);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
/// Only logs an error: the caller goes on.
void Assert(bool condition, std::string_view message = "Error");
/// Logs how much of the heap, and of all the memory that the allocator holds, is in use.
void MemoryInfo();

} // namespace DebugCommon
